-- A written-off case whose costs are still unpaid: case 1027 (written off,
-- it takes no more petitions) keeps the pending-costs mark and two open
-- slips of its costs, 21010000271-4 and 21010000272-2, so that the costs
-- office can receive them one at a time: the mark stays after the first and
-- is cleared by the second.

insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId, bolInternet, dtaBoleto, monValorBoleto,
                       dtaEmissao, monValor, bolCustasOuReceita, intPrazoValidade)
select v.numero, 2101, 1, 'N', v.emissao, v.valor, v.emissao, v.valor, 'C', 30
  from (values (21010000271, timestamp '2025-10-06 09:00', 120.00),
               (21010000272, timestamp '2025-10-06 09:05', 37.40)) as v(numero, emissao, valor)
 where not exists (select from tblBoleto b where b.intNumeroBoleto = v.numero and b.intMunicipioComarcaId = 2101);

-- One valid account per slip (the accounts are numbered per district).
do $$
declare
    v_boleto record;
begin
    for v_boleto in
        select b.intBoletoId, b.monValorBoleto, b.dtaBoleto
          from tblBoleto b
         where b.intMunicipioComarcaId = 2101 and b.intNumeroBoleto in (21010000271, 21010000272)
           and not exists (select from tblCustas c
                            where c.intBoletoId = b.intBoletoId and c.intMunicipioComarcaId = 2101)
         order by b.intNumeroBoleto
    loop
        insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, strPagante, intBoletoId,
                               intFaseCustasId, intCustasReceitaStatusId, monTotalCustas)
        select coalesce(max(intCustasId), 0) + 1, 2101, 1027, v_boleto.dtaBoleto, 'MARINA QUEIROZ LEMOS',
               v_boleto.intBoletoId, 1, 2, v_boleto.monValorBoleto
          from tblCustas where intMunicipioComarcaId = 2101;
        insert into tblCustasDiscriminacao (intCustasId, intMunicipioComarcaId, intTipoCustasId, monCustasDiscriminacao)
        select c.intCustasId, 2101, 2, v_boleto.monValorBoleto
          from tblCustas c
         where c.intBoletoId = v_boleto.intBoletoId and c.intMunicipioComarcaId = 2101;
    end loop;
end
$$;

update tblProcesso set bolBaixadoComCustasPendente = 'S'
 where intProcessoId = 1027 and intMunicipioComarcaId = 2101 and bolBaixadoComCustasPendente <> 'S';
