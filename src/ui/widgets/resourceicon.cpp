/*
 * Builds icons whose picture is made on first use. deferredIcon() wraps a builder function in an
 * icon engine, and resourceIcon() keeps one such icon per path. Drawing, measuring and asking for
 * the name go through the engine's icon(), which runs the builder the first time and hands out the
 * finished icon from then on.
 */
#include "ui/widgets/resourceicon.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>

#include <memory>

namespace {

class DeferredIconEngine : public QIconEngine
{
public:
    // Held jointly by an engine and its clones, so a build done through one copy of the icon
    // serves the others. `make` is usable only while `made` is false.
    struct State {
        QString path;
        std::function<QIcon()> make;
        QIcon icon;
        bool made = false;
    };

    explicit DeferredIconEngine(std::shared_ptr<State> state)
        : m_state(std::move(state))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() const override { return icon().name(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(m_state); }
    void virtual_hook(int id, void *data) override
    {
        // A null check must not start the build, so until the icon is made it only looks for the
        // file.
        if (id == QIconEngine::IsNullHook) {
            *static_cast<bool *>(data) = m_state->made ? m_state->icon.isNull() : !QFile::exists(m_state->path);
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    // Const, as the engine's const queries need it; the change happens behind the shared pointer.
    QIcon &icon() const
    {
        if (!m_state->made) {
            m_state->icon = m_state->make();
            m_state->made = true;
            // Frees whatever the builder had captured.
            m_state->make = nullptr;
        }
        return m_state->icon;
    }

    std::shared_ptr<State> m_state;
};

} // namespace

QIcon deferredIcon(const QString &path, std::function<QIcon()> make)
{
    auto state = std::make_shared<DeferredIconEngine::State>();
    state->path = path;
    state->make = std::move(make);
    return QIcon(new DeferredIconEngine(std::move(state)));
}

QIcon resourceIcon(const QString &path)
{
    // GUI thread only, as every widget. Never destroyed: an SVG icon's
    // engine lives in a plugin that is gone by the time static objects die.
    static auto *icons = new QHash<QString, QIcon>;
    auto it = icons->find(path);
    if (it == icons->end())
        it = icons->insert(path, deferredIcon(path, [path] { return QIcon(path); }));
    return it.value();
}
