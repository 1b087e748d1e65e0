package rare.test;

import java.util.Arrays;

/** Tells what each record the sink handed it held, and writes into it (which
  * a record's source does not get back). */
public class RowsListener extends rare.rows.IRowsEvents {
	public static String heard = "";

	static String show(rare.rows.Row row) {
		if (row == null) return "null";
		return row.count + " " + Arrays.toString(row.getCells()) + " " + Arrays.toString(row.getMarks());
	}

	private void hear(String name, rare.rows.Row v) {
		heard += name + "(" + show(v) + ") ";
		if (v != null) {
			v.count = 9;
			v.getCells()[0] = 7;
		}
	}

	public void RowIn(rare.rows.Row v) { hear("RowIn", v); }
	public void RowInRef(rare.rows.Row v) { hear("RowInRef", v); }
	public void RowOut(rare.rows.Row v) { hear("RowOut", v); }
	public void RowInOut(rare.rows.Row v) { hear("RowInOut", v); }
}
