-- Certificates of sentence to be served of convict 57 in Vila Quiraz: the
-- first with two imprisonments and a remission, the second (a later copy)
-- with none yet. Their numbers come from the convict's counter.

insert into tblProcessoVECAtestado (intProcessoVECAtestadoId, intMunicipioComarcaId, intApenadoId, intProcessoVECId,
                                    strLocalCumprimentoPena, strAcusado, strVulgo, strProcessoVEC, strVaraOrigem,
                                    strArtigo, strJuizProlator, dtaSentenca, strPena, strRegimePena,
                                    dtaInicioCumprimentoPena, bolFlagrante, dtaTerminoCumprimentoPena,
                                    dtaLivramentoCondicional, strPenaCumprida, strPenaACumprir, strAtestado,
                                    strLocalData, strAssinatura) values
    (9700, 2101, 57, 96101, 'CADEIA PÚBLICA DE VILA QUIRAZ', 'JOSÉ APARECIDO NUNES', 'ZÉ DO PONTO',
     '57.1 - VEC (123)', 'VARA CRIMINAL', 'ART. 155', 'DR. JUIZ DE ORIGEM', '2019-11-20',
     '2 anos, 3 meses e 25 dias.', 'FECHADO', '2020-01-10', 'S', '2022-05-05', '2021-03-01', '400 dias.',
     '446 dias.', 'Certifico, para os devidos fins, a pena a cumprir do apenado acima qualificado.',
     'Vila Quiraz, 5 de Março de 2021', 'Juiz de Direito da Vara de Execuções Penais'),
    (9701, 2101, 57, 96101, 'CADEIA PÚBLICA DE VILA QUIRAZ', 'JOSÉ APARECIDO NUNES', 'ZÉ DO PONTO',
     '57.1 - VEC (123)', 'VARA CRIMINAL', 'ART. 155', 'DR. JUIZ DE ORIGEM', '2019-11-20',
     '2 anos, 3 meses e 25 dias.', 'SEMIABERTO', '2020-01-10', 'N', '2022-05-05', '2021-03-01', '500 dias.',
     '346 dias.', 'Certifico, para os devidos fins, a pena a cumprir do apenado acima qualificado.',
     'Vila Quiraz, 19 de Abril de 2021', 'Juiz de Direito da Vara de Execuções Penais')
on conflict do nothing;

insert into tblProcessoVECAtestadoPrisao (intProcessoVECAtestadoPrisaoId, intProcessoVECAtestadoId,
                                          intMunicipioComarcaId, strTipoPrisao, dtaPrisao) values
    (9700, 9700, 2101, 'PRISÃO EM FLAGRANTE', '2020-01-10'),
    (9701, 9700, 2101, 'SOLTURA POR ALVARÁ', '2020-06-02')
on conflict do nothing;

insert into tblProcessoVECAtestadoRemicao (intProcessoVECAtestadoRemicaoId, intProcessoVECAtestadoId,
                                           intMunicipioComarcaId, dtaInicial, dtaFinal, intAno, intMes,
                                           intDia) values
    (9700, 9700, 2101, '2020-02-01', '2020-05-31', 0, 0, 40)
on conflict do nothing;
