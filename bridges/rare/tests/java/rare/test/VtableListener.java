package rare.test;

/** Keeps the last argument the dual event interface's sink handed it. */
public class VtableListener extends rare.shapes.IRareEvents {
	public static Object heard;

	public void FiletimeIn(java.util.Date v) { heard = v; }
	public void NodeIn(brivel.msxml.IXMLDOMNode v) { heard = v; }
	public void NodeInOut(brivel.msxml.IXMLDOMNode v) { heard = v; }
}
