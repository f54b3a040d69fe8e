-- The court's postal address of Vila Quiraz, which its printed covers show,
-- and a certificate of sentence to be served of convict 123456 on his
-- running case 123456.1 with its imprisonments and releases and two
-- remissions. Its number comes from the convict's counter.

update tblConfig
   set strEndereco = 'Rua do Fórum, 100, Centro, Vila Quiraz - CEP 63900-000 - Telefone (88) 3521-0100'
 where intMunicipioId = 2101 and strEndereco is null;

insert into tblProcessoVECAtestado (intProcessoVECAtestadoId, intMunicipioComarcaId, intApenadoId, intProcessoVECId,
                                    strLocalCumprimentoPena, strAcusado, strVulgo, strPai, strMae, strNaturalidade,
                                    dtaNascimento, bolEstadoCivil, bolSexo, bolEscolaridade, strProfissao,
                                    strProcessoVEC, strVaraOrigem, strArtigo, strJuizProlator, dtaSentenca,
                                    dtaTransitoEmJulgado, strPena, strRegimePena, dtaInicioCumprimentoPena,
                                    bolFlagrante, dtaTerminoCumprimentoPena, dtaProgressaoRegime,
                                    dtaLivramentoCondicional, strPenaCumprida, strPenaACumprir, strDefensor,
                                    strDefensorEndereco, strAtestado, strLocalData, strAssinatura, strEndereco) values
    (9770, 2101, 123456, 96103, 'CASA DO ALBERGADO', 'MARCOS ANTÔNIO DE SOUZA', 'MARQUINHO', 'JOÃO DE SOUZA',
     'TEREZA DE SOUZA', 'VILA QUIRAZ', '1979-11-02', 'C', 'M', 'EF', 'PEDREIRO', '123456.1 - VEC (45/2008)',
     '2ª VARA CRIMINAL', 'ART. 155, § 4º', 'DR. JUIZ DE ORIGEM', '2023-01-20', '2023-02-15', '1 ano.', 'SEMIABERTO',
     '2023-03-01', 'N', '2024-02-29', '2023-07-01', '2023-11-01', '300 dias.', '65 dias.', 'DEFENSORIA PÚBLICA',
     'Rua da Defensoria, 20, Centro, Vila Quiraz',
     'O Juiz de Direito titular da Vara de Execuções Penais da Comarca de Vila Quiraz faz saber à autoridade do '
     'estabelecimento prisional que o presente atestado é expedido para a execução da pena do apenado acima '
     'qualificado.',
     'Vila Quiraz, 4 de Janeiro de 2024', 'Juiz de Direito da Vara de Execuções Penais',
     'Rua do Fórum, 100, Centro, Vila Quiraz - Telefone (88) 3521-0100 - Fax (88) 3521-0101')
on conflict do nothing;

insert into tblProcessoVECAtestadoPrisao (intProcessoVECAtestadoPrisaoId, intProcessoVECAtestadoId,
                                          intMunicipioComarcaId, strTipoPrisao, dtaPrisao) values
    (9770, 9770, 2101, 'PRISÃO PREVENTIVA', '2022-09-12'),
    (9771, 9770, 2101, 'SOLTURA POR ALVARÁ', '2022-12-01'),
    (9772, 9770, 2101, 'PRISÃO POR SENTENÇA', '2023-03-01')
on conflict do nothing;

insert into tblProcessoVECAtestadoRemicao (intProcessoVECAtestadoRemicaoId, intProcessoVECAtestadoId,
                                           intMunicipioComarcaId, dtaInicial, dtaFinal, intAno, intMes,
                                           intDia) values
    (9770, 9770, 2101, '2023-04-01', '2023-06-30', 0, 0, 30),
    (9771, 9770, 2101, '2023-07-01', '2023-09-30', 0, 1, 0)
on conflict do nothing;
