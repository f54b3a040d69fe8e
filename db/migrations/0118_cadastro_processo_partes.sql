-- The parties page of the case registration screen lists each party's
-- articles with their requester. The distribution's own case registration
-- role opens that screen but could not read the requesters.
grant select on tblTipoSolicitante to "rolDistribuicaoCadastroProcesso";
