-- Slip series of Vila Quiraz, and one slip issued by the costs office with
-- its initial cost account and no case yet, so that a petition can be
-- filed with a slip: type 21010000001-0 in its costs tab.

insert into tblRegistroBoleto (intRegistroBoletoId, intMunicipioComarcaId, intSerieInicial, intSerieFinal, dtaEntrega)
values
    (1, 2101, 12345678900, 12345678999, '2024-01-02'),
    (2, 2101, 21010000001, 21010099999, '2025-01-06'),
    (3, 2101, 21010000000000001, 21010000000099999, '2025-01-06')
on conflict do nothing;

insert into tblTipoCustas (intTipoCustasId, strTipoCustas) values
    (1, 'Taxa Judiciária'),
    (2, 'Custas Processuais'),
    (3, 'Diligência do Oficial de Justiça')
on conflict do nothing;

update tblTipoAcao set intProcedimentoId = 1 where intTipoAcaoId = 1 and intProcedimentoId is null;
update tblTipoAcao set intProcedimentoId = 1 where intTipoAcaoId = 2 and intProcedimentoId is null;

insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId, bolInternet, dtaBoleto,
                       bolCustasOuReceita, intPrazoValidade)
select 21010000001, 2101, 1, 'N', '2025-01-10 09:30', 'C', 30
 where not exists (select from tblBoleto where intNumeroBoleto = 21010000001 and intMunicipioComarcaId = 2101);

-- Its account: a civil action of 1.000,00, before distribution.
insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, strPagante, intBoletoId,
                       intFaseCustasId, intCustasReceitaStatusId, monTotalCustas, monAcao, intClasseCnjId,
                       intCompetenciaId, intNaturezaId, intTipoAcaoId)
select (select coalesce(max(intCustasId), 0) + 1 from tblCustas where intMunicipioComarcaId = 2101),
       2101, null, '2025-01-10 09:30', 'MARIA DAS DORES PEREIRA', b.intBoletoId, 1, 2, 275.50, 1000.00, 7, 1, 1, 1
  from tblBoleto b
 where b.intNumeroBoleto = 21010000001 and b.intMunicipioComarcaId = 2101
   and not exists (select from tblCustas c where c.intBoletoId = b.intBoletoId);

insert into tblCustasDiscriminacao (intCustasId, intMunicipioComarcaId, intTipoCustasId, monCustasDiscriminacao)
select c.intCustasId, 2101, v.tipo, v.valor
  from tblCustas c
  join tblBoleto b on b.intBoletoId = c.intBoletoId
 cross join (values (1, 150.00), (2, 85.50), (3, 40.00)) as v(tipo, valor)
 where b.intNumeroBoleto = 21010000001 and b.intMunicipioComarcaId = 2101 and c.intMunicipioComarcaId = 2101
   and not exists (select from tblCustasDiscriminacao d
                    where d.intCustasId = c.intCustasId and d.intMunicipioComarcaId = 2101);
