-- The distribution desk (sector 205) sends the intermediate petitions it
-- receives on to the registry office (2) and the criminal secretariat (3).
insert into tblSetorRemessa (intSetorOrigemId, intSetorDestinoId) values
    (205, 2), (205, 3)
on conflict do nothing;
