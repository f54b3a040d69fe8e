-- Cost accounts of the demonstration district: the seventeen calculation
-- types with demonstration rules (a district replaces them with its own
-- table), the item kinds they give, a duty-hours receipt kind and one
-- without a case, and two cases with paid intermediate accounts of
-- cost-generating movements, one in each movement table.

insert into tblTIpoCalculo (intTipoCalculoId, strTipoCalculo, bolInicial, bolIntermediaria) values
    (1, 'Valor fixo', 'S', 'S'),
    (2, 'Procedimento comum', 'S', 'S'),
    (3, 'Procedimento comum com AR', 'S', 'S'),
    (4, 'Execução de título extrajudicial', 'S', 'S'),
    (5, 'Embargos', 'S', 'S'),
    (6, 'Carta precatória', 'S', 'S'),
    (7, 'Procedimento especial', 'S', 'S'),
    (8, 'Inventário e arrolamento', 'S', 'S'),
    (9, 'Mandado de segurança', 'S', 'S'),
    (10, 'Cópias e desarquivamento', 'S', 'S'),
    (11, 'Separação e divórcio', 'S', 'S'),
    (12, 'Alimentos', 'S', 'S'),
    (13, 'Busca e apreensão com AR', 'S', 'S'),
    (14, 'Despejo com AR', 'S', 'S'),
    (15, 'Preparo de recurso', 'N', 'S'),
    (16, 'Cumprimento de sentença', 'N', 'S'),
    (17, 'Certidões', 'S', 'S')
on conflict do nothing;

insert into tblTipoCustas (intTipoCustasId, strTipoCustas, bolAutoInicial) values
    (4, 'Citação Urbana', 'N'),
    (5, 'Citação Rural', 'N'),
    (6, 'Aviso de Recebimento', 'N'),
    (7, 'Notificação de Impetrante', 'N'),
    (8, 'Cópias (por folha)', 'N'),
    (9, 'Preparo Recursal', 'N'),
    (10, 'Taxa de Certidão', 'N')
on conflict do nothing;
update tblTipoCustas set bolAutoInicial = 'S' where intTipoCustasId in (1, 2) and bolAutoInicial = 'N';

-- Every type pays the judicial fee (1% of the action's value, between
-- 15,00 and 3.000,00) but the copies and certificates; the counted types
-- pay per citation; the extra count is the ARs, the petitioners or the
-- pages of its type.
insert into tblRegraCustas (intTipoCalculoId, intTipoCustasId, strModo, monValor, numPercentual, monMinimo, monMaximo,
                            bolDemonstracao)
select t.id, r.tipo, r.modo, r.valor, r.percentual, r.minimo, r.maximo, 'S'
  from generate_series(1, 17) as t(id)
 cross join lateral (
    values (1, 'P', 0.00, 1.0000, 15.00, 3000.00, t.id not in (10, 17)),
           (2, 'F', case when t.id in (1, 6) then 45.00 when t.id = 15 then 0.00 else 85.50 end, 0, null, null,
            t.id not in (10, 15, 17)),
           (4, 'U', 12.50, 0, null, null, t.id not in (1, 6, 10, 15, 17)),
           (5, 'R', 25.00, 0, null, null, t.id not in (1, 6, 10, 15, 17)),
           (6, 'O', 8.90, 0, null, null, t.id in (3, 13, 14)),
           (7, 'O', 30.00, 0, null, null, t.id = 9),
           (8, 'O', 0.50, 0, null, null, t.id = 10),
           (9, 'P', 0.00, 2.0000, 30.00, 1500.00, t.id = 15),
           (10, 'F', 18.00, 0, null, null, t.id in (10, 17))
 ) as r(tipo, modo, valor, percentual, minimo, maximo, aplica)
 where r.aplica
on conflict do nothing;

insert into tblRecebimento (intRecebimentoId, strRecebimento, bolPlantao, bolExisteProcesso) values
    (3, 'Plantão Judiciário', 'S', 'S'),
    (4, 'Balcão (sem processo)', 'N', 'N')
on conflict do nothing;

-- An older movement type that generates costs.
insert into tblTipoMovimentacao (intTipoMovimentacaoId, strTipoMovimentacao, bolGeraCustas) values
    (95901, 'Expedição de Certidão de Objeto e Pé', 'S')
on conflict do nothing;
insert into tblMovimentacao (intMovimentacaoId, intMunicipioComarcaId, intProcessoId, dtaMovimentacao,
                             intTipoMovimentacaoId, strMovimentacao) values
    (95901, 2101, 124, '2024-03-20 10:00', 95901, 'Expedida certidão de objeto e pé.')
on conflict do nothing;

-- The movement takes its number from the table's own sequence, as every
-- movement the program writes does.
insert into tblMovimento (intMunicipioComarcaId, intProcessoId, dtaMovimento, intTipoMovimentoCNJId, strMovimento,
                          bolCancelado, bolIsentaCustas, intSetorOrigemId, intSetorDestinoId)
select 2101, 126, '2025-02-12 09:00', 9001, 'Expedida carta de citação ao réu.', 'N', 'N', 2, 2
 where not exists (select from tblMovimento m
                    where m.intProcessoId = 126 and m.intMunicipioComarcaId = 2101
                      and m.strMovimento = 'Expedida carta de citação ao réu.');

insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId, bolInternet, dtaBoleto, dtaPagamento,
                       monValorBoleto, bolCustasOuReceita, intPrazoValidade)
select v.numero, 2101, 2, 'N', v.emissao::timestamp, v.pagamento::timestamp, v.valor, 'C', 30
  from (values (21010095901, '2025-02-12 10:00', '2025-02-14 23:59:59', 60.00),
               (21010095902, '2024-03-21 10:00', '2024-03-22 23:59:59', 18.00)) as v(numero, emissao, pagamento, valor)
 where not exists (select from tblBoleto b where b.intNumeroBoleto = v.numero and b.intMunicipioComarcaId = 2101);

-- Case 126: the citation letter above (national table), two urban
-- citations of type 2; case 124: the certificate of the older movement.
insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, strPagante, intBoletoId,
                       intRecebimentoId, intFaseCustasId, intCustasReceitaStatusId, monTotalCustas, intMovimentoId,
                       intMovimentacaoId, monAcao, intCompetenciaId, intClasseCnjId, bolOrigemBoleto, IntTipoCalculoId,
                       IntCitacoesUrbanas, IntCitacoesRurais, IntOutras, intNumeroBoletoid)
select fnNovoIdCustas(2101), 2101, v.processo, v.quando::timestamp, v.pagante, b.intBoletoId, 1, 2, 2, v.total,
       v.movimento, v.movimentacao, v.valor, 1, 7, 'B', v.tipo, v.urbanas, 0, 0, v.numero
  from (values (126, '2025-02-12 10:00', 'AUTOR DA AÇÃO 126', 60.00,
                (select m.intMovimentoId from tblMovimento m
                  where m.intProcessoId = 126 and m.intMunicipioComarcaId = 2101
                    and m.strMovimento = 'Expedida carta de citação ao réu.'),
                null::integer, 52000.00, 2, 2, 21010095901),
               (124, '2024-03-21 10:00', 'AUTOR DA AÇÃO 124', 18.00, null, 95901, 8200.00, 17, 0, 21010095902))
       as v(processo, quando, pagante, total, movimento, movimentacao, valor, tipo, urbanas, numero)
  join tblBoleto b on b.intNumeroBoleto = v.numero and b.intMunicipioComarcaId = 2101
 where not exists (select from tblCustas c where c.intBoletoId = b.intBoletoId and c.intMunicipioComarcaId = 2101);

insert into tblCustasDiscriminacao (intCustasId, intMunicipioComarcaId, intTipoCustasId, monCustasDiscriminacao)
select c.intCustasId, 2101, v.tipo, v.valor
  from (values (21010095901, 4, 25.00), (21010095901, 2, 35.00), (21010095902, 10, 18.00)) as v(numero, tipo, valor)
  join tblBoleto b on b.intNumeroBoleto = v.numero and b.intMunicipioComarcaId = 2101
  join tblCustas c on c.intBoletoId = b.intBoletoId and c.intMunicipioComarcaId = 2101
 where not exists (select from tblCustasDiscriminacao d
                    where d.intCustasId = c.intCustasId and d.intMunicipioComarcaId = 2101 and d.intTipoCustasId = v.tipo);
