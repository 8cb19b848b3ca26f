# Writes a demo PPD: the fixture with its filters pointed at the stand-in
# filter installed for the demo queues only.
#   cmake -DIN=fixture.ppd -DOUT=demo.ppd -DFILTER_DIR=/usr/libexec/optidesk/demo -P DemoPpd.cmake
file(READ "${IN}" text)
foreach(name velfilter_H velfilter_ras_H velfilter_pdf_H velfilter_vpsl_H)
  string(REPLACE " 0 ${name}\"" " 0 ${FILTER_DIR}/${name}\"" text "${text}")
endforeach()
file(WRITE "${OUT}" "${text}")
