# The tests' TX2 assembler (tests/support/XmlTx2.h): a text laid on its layout's XML and validated.
tulva_test(xml_tx2_test SOURCES XmlTx2Test.cpp)
