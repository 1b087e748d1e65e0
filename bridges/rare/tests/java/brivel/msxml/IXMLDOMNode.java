package brivel.msxml;

/** A stand-in for MSXML's pre-generated class of the same name: the rare
  * shapes' bridge maps IXMLDOMNode onto it. */
public class IXMLDOMNode extends brivel.TavoObject {
	private IXMLDOMNode() {}
}
