#pragma once

#include <QDialog>
#include <QList>

#include <sys/types.h>

class Tab;

// Shows the refusal and returns true when `effectiveUid` is root.
bool refuseRoot(uid_t effectiveUid, QWidget *parent);

class VelDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VelDialog(QWidget *parent = nullptr);
    ~VelDialog() override;

    // True when construction stopped at the root refusal; the process
    // then ends without showing the window.
    bool refused() const { return m_refused; }

public slots:
    void setConstraints();

private:
    bool m_refused = false;
    QList<Tab *> tabs;
};
