-- The exchange with the national warrant database as the criminal
-- secretariat's lists show it (escrivao's second profile): for case 201 a
-- warrant the service took three days before the installation and one whose
-- last send failed; for the 1st registry office's case 127 one sent the same
-- day, which the secretariat's lists leave out.
insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId, bolMandadoPrisao, bolMandadoPrisaoOk,
                        dtaCriacao)
values (97121, 2101, 201, 'S', 'S', localtimestamp - interval '5 days'),
       (97122, 2101, 201, 'S', 'S', localtimestamp - interval '4 days'),
       (97123, 2101, 127, 'S', 'S', localtimestamp - interval '5 days')
on conflict do nothing;

insert into tblMandadoPrisao (intMandadoId, intMunicipioComarcaId, intTipoSituacaoMandadoPrisaoId,
                              strNumeroMandadoPrisao, intAssuntoCNJDelitoPrincipalId, dtaValidade, dtaDelito,
                              intJuizId, intTipoProcedimentoOrigemId, intTipoPrisaoid, intProcessoParteId,
                              strSinteseDecisao, chrEnvio, intProtocoloEnvioBNMP, dtaEnvio, strErro)
values (97121, 2101, 1, '0000201-68.2024.8.26.4102.0003', 3370, timestamp '2046-03-02', timestamp '2026-02-20',
        2, 2, 2, 14, 'Prisão preventiva decretada.', 'E', 452001,
        date_trunc('second', localtimestamp - interval '3 days'), ''),
       (97122, 2101, 1, '0000201-68.2024.8.26.4102.0004', 3370, timestamp '2046-03-02', timestamp '2026-02-20',
        2, 2, 2, 14, 'Prisão preventiva decretada.', 'N', 0,
        date_trunc('second', localtimestamp - interval '2 days'),
        'O campo "dataNascimento" da pessoa procurada é obrigatório.'),
       (97123, 2101, 1, '0000008-12.2023.8.26.4101.0001', 3370, timestamp '2046-01-01', timestamp '2026-01-15',
        1, 2, 2, 10, 'Prisão civil por dívida de alimentos.', 'E', 452002,
        date_trunc('second', localtimestamp - interval '3 days'), '')
on conflict do nothing;
