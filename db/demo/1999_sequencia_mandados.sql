-- Writs the demonstration's users issue get numbers above the range the
-- demonstration's own writs use (9101 to 9199), so a writ issued today is
-- never taken for one of them. Kept last, after every file that adds writs.
select setval('seqMandado', greatest((select max(intMandadoId) from tblMandado), 9999));
