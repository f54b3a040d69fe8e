-- Intermediate petitions of Vila Quiraz: the petition types with and without
-- costs (the judicial deposit 27, the plain protocol 672, the two types that
-- allow "Sem Custas" 699 and 700), a slip whose costs belong to a later
-- phase of case 1028 (type 21010000091 with its check digit on a petition of
-- that case), a written-off case (1027), and petitions received at the
-- distribution desk still to be sent to their cases' sectors.

insert into tblTipoPeticao (intTipoPeticaoId, strTipoPeticao, bolTemPrazo, bolGeraCustas, bolDistribuidor,
                            bolSecretario, bolCancelado) values
    (27, 'Depósito Judicial', 'N', 'N', 'S', 'S', 'N'),
    (672, 'Petição Inicial Protocolada', 'N', 'N', 'S', 'N', 'N'),
    (699, 'Embargos de Declaração', 'S', 'S', 'S', 'S', 'N'),
    (700, 'Recurso Inominado', 'S', 'S', 'S', 'S', 'N'),
    (710, 'Cumprimento de Sentença', 'N', 'S', 'S', 'N', 'N'),
    (711, 'Manifestação', 'S', 'N', 'N', 'S', 'N'),
    (712, 'Contestação', 'S', 'N', 'S', 'S', 'N'),
    (713, 'Habilitação (cancelado)', 'N', 'N', 'S', 'S', 'S')
on conflict do nothing;

-- Case 1027, written off: it takes no more petitions; case 1028, active in
-- the registry office. MARINA QUEIROZ LEMOS is the plaintiff of both.
insert into tblParte (intParteId, strParte, intTipoParteId, intMunicipioId, intMunicipioComarcaId)
values (1027, 'MARINA QUEIROZ LEMOS', 1, 2101, 2101)
on conflict do nothing;
insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, intNDV, intNAno, intNUnidadeOrigemId,
                         strNumeroUnico, dtaAbertura, intSetorId, bolSegredoJustica, intCompetenciaId,
                         intClasseCNJId, intNaturezaId, intProcedimentoId, intTipoAcaoId, intProcessoFaseId,
                         intProcessoPrincipalId, intMunicipioId, strObjetoAcao, intQuantidadeDocumentos, intVolumes,
                         bolAssistenciaJudiciaria, bolParteIsentaCustas, bolReuPreso, bolPlantao,
                         bolComarcaOrigem, bolExcepcional)
select c.id, 2101, c.id, n.dv, 2022, 4101,
       lpad(c.id::text, 7, '0') || '-' || lpad(n.dv::text, 2, '0') || '.2022.8.26.4101', '2022-05-02 10:00', 2, 'N',
       1, 7, 1, 1, 1, 1, 0, 2101, c.objeto, 2, 1, 'N', 'N', 'N', 'N', 'N', 'N'
  from (values (1027, 'Cobrança (baixado)'), (1028, 'Execução de título')) as c(id, objeto)
 cross join lateral (select fnCalculaMOD97((lpad(c.id::text, 7, '0') || '2022' || '826')::numeric, 4101) as dv) n
on conflict do nothing;
insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId, intParteId, bolParteExcluida)
values (1027, 2101, 1027, 1027, 'N'), (1028, 2101, 1028, 1027, 'N')
on conflict do nothing;
select fnGravarStatusProcesso(2101, 1027, 7, 1)
 where not exists (select from tblProcessoStatusHistorico h
                    where h.intProcessoId = 1027 and h.intMunicipioComarcaId = 2101 and h.intProcessoStatusId = 7);

-- A slip of the district's series with the costs of the execution phase of
-- case 1028: a petition of that case may carry it.
insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId, bolInternet, dtaBoleto,
                       bolCustasOuReceita, intPrazoValidade, dtaPagamento, monValorBoleto)
select 21010000091, 2101, 2, 'N', '2025-02-03 10:00', 'C', 30, '2025-02-04', 180.00
 where not exists (select from tblBoleto where intNumeroBoleto = 21010000091 and intMunicipioComarcaId = 2101);

insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, strPagante, intBoletoId,
                       intFaseCustasId, intCustasReceitaStatusId, monTotalCustas)
select (select coalesce(max(intCustasId), 0) + 1 from tblCustas where intMunicipioComarcaId = 2101),
       2101, 1028, '2025-02-03 10:00', 'MARINA QUEIROZ LEMOS', b.intBoletoId, 2, 1, 180.00
  from tblBoleto b
 where b.intNumeroBoleto = 21010000091 and b.intMunicipioComarcaId = 2101
   and not exists (select from tblCustas c where c.intBoletoId = b.intBoletoId);

insert into tblCustasDiscriminacao (intCustasId, intMunicipioComarcaId, intTipoCustasId, monCustasDiscriminacao)
select c.intCustasId, 2101, v.tipo, v.valor
  from tblCustas c
  join tblBoleto b on b.intBoletoId = c.intBoletoId
 cross join (values (1, 120.00), (2, 60.00)) as v(tipo, valor)
 where b.intNumeroBoleto = 21010000091 and b.intMunicipioComarcaId = 2101 and c.intMunicipioComarcaId = 2101
   and not exists (select from tblCustasDiscriminacao d
                    where d.intCustasId = c.intCustasId and d.intMunicipioComarcaId = 2101);

-- Petitions the distribution desk received for cases of the registry office
-- and of the criminal secretariat, waiting to be sent there; 2 carries the
-- number it had in the old module.
insert into tblPeticaoIntermediaria (intPeticaoIntermediariaId, intMunicipioComarcaId, intProcessoId,
                                     intTipoPeticaoId, dtaPeticaIntermediaria, strObservacao,
                                     intQuantidadeDocumentos, intProcessoParteId, intParteId, strParteNaoVinculada,
                                     bolPlantao, bolCartorio, bolSemCustas, intUsuarioId)
values
    (2, 2101, 123, 712, '2025-03-10 14:05', 'Contestação com documentos.' || chr(10) || '   Resp: DISTRIBUIDOR',
     5, 2, 2, null, 'N', 'N', 'N', 2),
    (3, 2101, 124, 711, '2025-03-11 09:40', 'Manifestação sobre laudo.' || chr(10) || '   Resp: DISTRIBUIDOR',
     1, null, null, 'CARLOS EDUARDO MENDES', 'N', 'N', 'N', 2),
    (4, 2101, 201, 711, '2025-03-12 16:20', 'Pedido de vista.' || chr(10) || '   Resp: DISTRIBUIDOR',
     0, null, null, 'DEFENSORIA PÚBLICA', 'N', 'N', 'N', 2)
on conflict do nothing;

insert into tblPeticaoIntermediariaNumeroAntigo (intPeticaoIntermediariaId, intMunicipioComarcaId,
                                                 intPeticaoIntermediariaAntigoId)
values (2, 2101, 58812)
on conflict do nothing;

insert into tblProtocoloPeticaoIntermediaria (intPeticaoIntermediariaId, intMunicipioComarcaId, intSetorOrigemId,
                                              intSetorDestinoId)
select v.peticao, 2101, 205, v.destino
  from (values (2, 2), (3, 2), (4, 3)) as v(peticao, destino)
 where not exists (select from tblProtocoloPeticaoIntermediaria pp
                    where pp.intPeticaoIntermediariaId = v.peticao and pp.intMunicipioComarcaId = 2101);
