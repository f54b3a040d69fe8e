-- Conclusions and archiving in Vila Quiraz: the district's names of the
-- status codes, cases archived and stayed, conclusions at each step, a case
-- with an open slip and one in transit.
--   126  archived provisionally (6): the one to unarchive
--   301  archived definitively (8) after its final judgment
--   2303 stayed (3)
--   2303 concluded to judge Otávio, awaiting the judge's office
--   313  concluded and received in the judge's office: with the judge
--   304  concluded, received and returned by the judge: awaiting the
--        secretariat; a slip of its costs still open
--   312  sent from the criminal court's secretariat to the judge's office,
--        not yet received

update tblProcessoStatus s
   set strProcessoStatus = v.nome
  from (values (1, 'Tramitando'), (2, 'Reativado'), (3, 'Suspenso'), (4, 'Extinto'),
               (5, 'Distribuição Cancelada'), (6, 'Arquivado Provisoriamente'), (7, 'Baixado'),
               (8, 'Arquivado Definitivamente')) as v(id, nome)
 where s.intProcessoStatusId = v.id;

update tblProcessoStatusHistorico set intProcessoStatusId = 6
 where intProcessoStatusHistoricoId = 126 and intMunicipioComarcaId = 2101 and intProcessoId = 126;
update tblProcessoStatusHistorico set intProcessoStatusId = 8, intFase = 10, bolBaixaAutomatica = 'S'
 where intProcessoStatusHistoricoId = 1301 and intMunicipioComarcaId = 2101 and intProcessoId = 301;
update tblProcessoStatusHistorico set intProcessoStatusId = 3
 where intProcessoStatusHistoricoId = 2303 and intMunicipioComarcaId = 2101 and intProcessoId = 2303;

-- ---------------------------------------------------------------- conclusions and transit

do $$
declare
    v_escrivao constant integer := (select intUsuarioId from tblUsuario where strUsuario = 'ESCRIVAO');
    v_juiz constant integer := (select intUsuarioId from tblUsuario where strUsuario = 'JUIZ');
begin
    if exists (select from tblProtocoloProcessoConcluso
                where intMunicipioComarcaId = 2101 and intProcessoId in (2303, 304, 313)) then
        return;
    end if;

    perform fnGravarMovimento(2101, 2303, 51, 'Conclusos para decisão.', v_escrivao, null, null, 1, null,
                              timestamp '2025-11-03 09:10');

    perform fnGravarMovimento(2101, 313, 51, 'Conclusos para sentença.', v_escrivao, null, null, 2, null,
                              timestamp '2025-10-20 10:00');
    update tblProtocoloProcessoConcluso set dtaConclusoRecebimento = timestamp '2025-10-20 15:30'
     where intMunicipioComarcaId = 2101 and intProcessoId = 313;
    update tblMovimento set strTipoMovimento = rtrim(replace(strTipoMovimento, '(pendente)', ''))
     where intMunicipioComarcaId = 2101 and intProcessoId = 313 and intTipoMovimentoCNJId = 51;

    perform fnGravarMovimento(2101, 304, 51, 'Conclusos para despacho.', v_escrivao, null, null, 1, null,
                              timestamp '2025-10-01 09:00');
    update tblProtocoloProcessoConcluso set dtaConclusoRecebimento = timestamp '2025-10-01 14:00'
     where intMunicipioComarcaId = 2101 and intProcessoId = 304;
    update tblMovimento set strTipoMovimento = rtrim(replace(strTipoMovimento, '(pendente)', ''))
     where intMunicipioComarcaId = 2101 and intProcessoId = 304 and intTipoMovimentoCNJId = 51;
    perform fnGravarMovimento(2101, 304, 11010, 'Intimem-se as partes.', v_juiz, null, null, 1, null,
                              timestamp '2025-10-02 11:20');

    perform fnGravarMovimento(2101, 312, 123, 'Remessa ao gabinete.', v_escrivao, 3, 4, null, null,
                              timestamp '2025-11-10 16:45');
end
$$;

-- ---------------------------------------------------------------- an open slip

insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId, bolInternet, dtaEmissao, monValor)
select 30400000001, 2101, 1, 'N', timestamp '2025-09-15 10:00', 180.00
 where not exists (select from tblBoleto b where b.intNumeroBoleto = 30400000001 and b.intMunicipioComarcaId = 2101);
insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, strPagante, intBoletoId,
                       intFaseCustasId, intCustasReceitaStatusId, monTotalCustas)
select 304, 2101, 304, timestamp '2025-09-15 10:00', 'MINISTÉRIO PÚBLICO', b.intBoletoId, 1, 2, 180.00
  from tblBoleto b
 where b.intNumeroBoleto = 30400000001 and b.intMunicipioComarcaId = 2101
on conflict do nothing;

-- ---------------------------------------------------------------- natures and action types

insert into tblClasse (intClasseId, strClasse) values
    (1, 'Ações Cíveis'),
    (2, 'Ações Penais')
on conflict do nothing;
insert into tblClasseTipoAcao (intClasseId, intTipoAcaoId) values (1, 1), (2, 2) on conflict do nothing;
insert into tblNaturezaClasse (intNaturezaId, intClasseId) values (1, 1), (2, 2) on conflict do nothing;
