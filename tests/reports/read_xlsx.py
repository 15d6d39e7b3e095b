#!/usr/bin/python3
# Debian's Python, which has python3-openpyxl.
"""Prints what a workbook holds as JSON, for the tests to check: each sheet's
name, frozen cell, cells (value and type), the bold cells, the cells holding
a formula, the number formats of the cells holding a number, column widths,
merged ranges and how it prints (orientation, fitted to how many pages wide,
the rows repeated on every page)."""
import json
import sys

import openpyxl

book = openpyxl.load_workbook(sys.argv[1])
sheets = []
for sheet in book.worksheets:
    rows = []
    bold = []
    formulas = []
    formats = {}
    for row in sheet.iter_rows():
        rows.append([[cell.value, type(cell.value).__name__] for cell in row])
        bold.extend(cell.coordinate for cell in row if cell.font and cell.font.b)
        # A formula reads back as its text: only the cell's type tells.
        formulas.extend(cell.coordinate for cell in row if cell.data_type == "f")
        formats.update((cell.coordinate, cell.number_format) for cell in row
                       if isinstance(cell.value, (int, float)))
    widths = {key: dim.width for key, dim in sheet.column_dimensions.items()}
    fitted = sheet.sheet_properties.pageSetUpPr
    sheets.append({"name": sheet.title, "freeze": sheet.freeze_panes, "rows": rows,
                   "bold": bold, "formulas": formulas,
                   "numberFormats": formats, "widths": widths,
                   "merged": sorted(str(r) for r in sheet.merged_cells.ranges),
                   "orientation": sheet.page_setup.orientation,
                   # Fitted to pages, a width left out is the format's default, 1.
                   "fitToWidth": (sheet.page_setup.fitToWidth or 1)
                   if fitted and fitted.fitToPage else None,
                   "printTitleRows": sheet.print_title_rows})
json.dump(sheets, sys.stdout, ensure_ascii=False)
