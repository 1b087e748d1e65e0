package rare.test;

/** Keeps the last argument the dispinterface's sink handed it. */
public class DispatchListener extends rare.shapes.DRareEvents {
	public static Object heard;

	public void FiletimeIn(java.util.Date v) { heard = v; }
	public void NodeIn(brivel.msxml.IXMLDOMNode v) { heard = v; }
	public void NodeInOut(brivel.msxml.IXMLDOMNode v) { heard = v; }
}
