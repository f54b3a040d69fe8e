-- Arrest warrants of the demonstration's criminal case 201 waiting for the
-- national warrant database: one to send ('N'), and one sent whose situation
-- changed since ('R'). The district's criminal competences are those the
-- national database takes.
insert into tblCompetenciaBNMP (intCompetenciaId) values (2), (22) on conflict do nothing;

insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId, bolMandadoPrisao, bolMandadoPrisaoOk,
                        dtaCriacao)
values (96480, 2101, 201, 'S', 'S', timestamp '2026-03-02 10:00'),
       (96481, 2101, 201, 'S', 'S', timestamp '2025-11-10 15:30')
on conflict do nothing;

insert into tblMandadoPrisao (intMandadoId, intMunicipioComarcaId, intTipoSituacaoMandadoPrisaoId,
                              strNumeroMandadoPrisao, intAssuntoCNJDelitoPrincipalId, dtaValidade, dtaDelito,
                              intJuizId, intTipoProcedimentoOrigemId, strNumeroProcedimentoOrigem, intTipoPrisaoid,
                              numValorFianca, strPenaImposta, strRegimeCumprimentoPena, intProcessoParteId,
                              strSinteseDecisao, chrEnvio, intEnvioId, intProtocoloEnvioBNMP, dtaEnvio)
values (96480, 2101, 1, '0000201-68.2024.8.26.4102.0002', 3370, timestamp '2046-03-02', timestamp '2026-02-20',
        1, 2, '118/2026', 2, null, null, null, 14, 'Prisão preventiva para garantia da ordem pública.', 'N',
        null, null, null),
       (96481, 2101, 3, '0000201-68.2024.8.26.4102.0001', 3370, timestamp '2045-11-10', timestamp '2025-10-30',
        1, 2, '97/2025', 2, null, null, null, 14, 'Prisão preventiva decretada.', 'R', null, 451203,
        timestamp '2025-11-10 16:02:11')
on conflict do nothing;
