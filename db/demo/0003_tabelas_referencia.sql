-- Reference rows of the demonstration district of Vila Quiraz: document
-- types, people's attributes, the district's courts with their registry
-- offices and competences, a few national classes and the district's
-- holidays.

insert into tblTipoDocumento (intTipoDocumentoId, strTipoDocumento, strSiglaDocumento, bolFisicaOuJuridica,
                              strIdentidadeFuncional) values
    (1, 'Cadastro de Pessoa Física', 'CPF', 'F', null),
    (2, 'Cadastro Nacional da Pessoa Jurídica', 'CNPJ', 'J', null),
    (3, 'Registro Geral (Carteira de Identidade)', 'RG', 'F', null),
    (4, 'Carteira da Ordem dos Advogados', 'OAB', 'F', 'S')
on conflict do nothing;

insert into tblNacionalidade (intNacionalidadeId, strNacionalidade) values
    (1, 'Brasileira'),
    (2, 'Argentina'),
    (3, 'Portuguesa'),
    (4, 'Paraguaia')
on conflict do nothing;

insert into tblProfissao (intProfissaoId, strProfissao) values
    (1, 'AGRICULTOR'),
    (2, 'COMERCIANTE'),
    (3, 'PROFESSOR'),
    (4, 'PEDREIRO'),
    (5, 'ESTUDANTE')
on conflict do nothing;

insert into tblEstadoCivil (intEstadoCivilId, strEstadoCivil) values
    (1, 'Solteiro(a)'),
    (2, 'Casado(a)'),
    (3, 'Divorciado(a)'),
    (4, 'Viúvo(a)'),
    (5, 'Não Informado')
on conflict do nothing;

insert into tblGrauInstrucao (intGrauInstrucaoId, strGrauInstrucao) values
    (1, 'Não Alfabetizado'),
    (2, 'Ensino Fundamental'),
    (3, 'Ensino Médio'),
    (4, 'Graduação')
on conflict do nothing;

-- The courts of tblSetorVaraDistribuicao: court 1 is served by the registry
-- office, court 2 by the secretariat.
insert into tblVara (intVaraId, intMunicipioComarcaId, strVara, intTipoVaraId, intTipoComarcaId,
                     bolUsaCentralMandados) values
    (1, 2101, '1ª Vara Cível', 1, 1, 'N'),
    (2, 2101, '2ª Vara Criminal', 2, 1, 'N')
on conflict do nothing;

insert into tblVaraCartorio (intVaraCartorioId, intMunicipioComarcaId, intVaraId, intCartorioId) values
    (1, 2101, 1, 1),
    (2, 2101, 2, 2)
on conflict do nothing;

insert into tblCompetencia (intCompetenciaId, strCompetencia) values
    (1, 'Cível'),
    (2, 'Criminal')
on conflict do nothing;

insert into tblCompetenciaVara (intCompetenciaId, intVaraId, intMunicipioComarcaId) values
    (1, 1, 2101),
    (2, 2, 2101)
on conflict do nothing;

-- The national classes hang below class 1, which is no row of the table.
insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, strClasseCNJDescricao, intClasseCNJPaiId, strSigla,
                          intClassificacaoId, bolDesabilitado) values
    (2, 'Processo Cível e do Trabalho', 'PROCESSO CÍVEL E DO TRABALHO', 1, null, 1, 'N'),
    (7, 'Procedimento Comum Cível', 'PROCESSO CÍVEL E DO TRABALHO | PROCEDIMENTO COMUM CÍVEL', 2, 'PCCiv', 2, 'N'),
    (268, 'Processo Criminal', 'PROCESSO CRIMINAL', 1, null, 1, 'N'),
    (283, 'Ação Penal - Procedimento Ordinário', 'PROCESSO CRIMINAL | AÇÃO PENAL - PROCEDIMENTO ORDINÁRIO',
     268, 'APOrd', 2, 'N')
on conflict do nothing;

insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId) values
    (1, 7),
    (2, 283)
on conflict do nothing;

-- Anniversary of the district, a whole day each year (the end at midnight
-- stands for the whole day).
insert into tblFeriado (intFeriadoId, intMunicipioComarcaId, dtaInicio, dtaFim) values
    (1, 2101, '2025-03-19 00:00', '2025-03-19 00:00'),
    (2, 2101, '2026-03-19 00:00', '2026-03-19 00:00')
on conflict do nothing;
