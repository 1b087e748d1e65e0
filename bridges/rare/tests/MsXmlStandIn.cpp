// A stand-in for the JNI library of MSXML's pre-generated classes
// (libbrivelMsXmlLib.so): every class of a bridge that references MSXML
// loads it. The rare shapes' tests need none of its natives.
extern "C" int brivelMsXmlStandIn() { return 0; }
