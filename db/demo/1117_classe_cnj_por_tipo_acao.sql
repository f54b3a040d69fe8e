-- The national classes the demonstration's old action types map to.
insert into tblTipoAcaoClasseCNJ (intTipoAcaoId, intClasseCNJId) values
    (1, 7),
    (2, 283),
    (2, 10943)
on conflict do nothing;
