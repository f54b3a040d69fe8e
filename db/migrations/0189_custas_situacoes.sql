-- The statuses of a cost account and of a miscellaneous revenue: 1 draft,
-- 2 valid (it carries a payment slip), 3 cancelled, 4 pending (an
-- intermediate account not yet computed). Every account written by the
-- system names one of them, so they are the system's rows, not data the
-- court may leave out: a database without them could not issue a writ
-- with costs. Names written before under other meanings are set right.
insert into tblCustasReceitaStatus (intCustasReceitaStatusId, strCustasReceitaStatus) values
    (1, 'Rascunho'),
    (2, 'Válido'),
    (3, 'Cancelado'),
    (4, 'Pendente')
on conflict (intCustasReceitaStatusId) do update
    set strCustasReceitaStatus = excluded.strCustasReceitaStatus;
