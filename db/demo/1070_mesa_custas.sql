-- The costs desk of the demonstration district: its revenue types (52, the
-- revenue screen's default, has its value typed; one certificate is free,
-- one has a fixed value), national holidays of 2025, and the slips written
-- before their issue date and value had their own columns.

-- Slips written by the earlier demonstration files carry their issue date
-- and value in the older pair of columns.
update tblBoleto b
   set dtaBoleto = coalesce(b.dtaBoleto, b.dtaEmissao),
       monValorBoleto = coalesce(b.monValorBoleto, b.monValor)
 where b.intMunicipioComarcaId = 2101
   and ((b.dtaBoleto is null and b.dtaEmissao is not null) or (b.monValorBoleto is null and b.monValor is not null));

-- The demonstration's first account was written when status 1 was named
-- "Pago": its slip is paid, so the account is valid.
update tblCustas c
   set intCustasReceitaStatusId = 2
 where c.intMunicipioComarcaId = 2101 and c.intCustasId = 1 and c.intCustasReceitaStatusId = 1
   and exists (select from tblBoleto b
                where b.intBoletoId = c.intBoletoId and b.intMunicipioComarcaId = c.intMunicipioComarcaId
                  and b.intBoletoStatusId = 2);

update tblRecebimento set bolExisteProcesso = 'N' where intRecebimentoId = 2 and strRecebimento = 'Internet';

insert into tblTipoReceita (intTipoReceitaId, strTipoReceita, intContaContabilId, monValorReceita, bolValorInformado,
                            bolEmissaoCertidao) values
    (52, 'CÍVEL E COMÉRCIO (Todas das varas cíveis)', 1, 0, 'S', 'S'),
    (53, 'CERTIDÃO NEGATIVA PARA FINS ELEITORAIS', 2, 0, 'N', 'S'),
    (54, 'CERTIDÃO DE OBJETO E PÉ', 3, 25.00, 'N', 'S'),
    (55, 'CERTIDÃO DE DISTRIBUIÇÃO CRIMINAL', 4, 0, 'S', 'S'),
    (56, 'DESARQUIVAMENTO DE AUTOS', 5, 40.00, 'N', 'N')
on conflict do nothing;

-- National holidays of 2025 in the district (whole days, the end at midnight).
insert into tblFeriado (intFeriadoId, intMunicipioComarcaId, dtaInicio, dtaFim) values
    (3, 2101, '2025-04-21 00:00', '2025-04-21 00:00'),
    (4, 2101, '2025-09-07 00:00', '2025-09-07 00:00'),
    (5, 2101, '2025-11-15 00:00', '2025-11-15 00:00')
on conflict do nothing;
