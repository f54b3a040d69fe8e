-- Witnesses and jurors of the demonstration district, most with an identity
-- document; one witness with two, one with none.

insert into tblTestemunha (intTestemunhaId, strTestemunha, strEndereco, strBairro, strCEP, intMunicipioId,
                           strCelular, strMae, dtaNascimento, bolSexo) values
    (1, 'MARIA APARECIDA DOS SANTOS', 'RUA DAS FLORES, 12', 'CENTRO', '62.800-000', 2101, '(85) 99911-2233',
     'JOANA DOS SANTOS', '1975-04-12', 'F'),
    (2, 'JOSE CARLOS PEREIRA', 'AVENIDA BEIRA RIO, 340', 'PRAIA', '62.800-010', 2101, null,
     'ANA PEREIRA', '1968-11-03', 'M'),
    (3, 'ANTONIO MARCOS SILVA', 'TRAVESSA SÃO JOSÉ, 5', 'ALTO', '62.800-020', 2101, '(85) 98822-4455',
     'RITA SILVA', '1982-07-21', 'M'),
    (4, 'LUCIA HELENA COSTA', 'RUA DO MERCADO, 77', 'CENTRO', null, 2101, null, null, null, 'F')
on conflict do nothing;

insert into tblTestemunhaDocumento (intTestemunhaDocumentoId, intTestemunhaId, intTipoDocumentoId,
                                    strNumeroDocumento, dtaEmissaoDocumento, strOrgaoExpedidor) values
    (1, 1, 1, '52998224725', null, null),
    (2, 2, 3, '2004567890', '1990-03-15', 'SSP/CE'),
    (3, 3, 1, '12345678909', null, null),
    (4, 3, 3, '98001234567', '2001-09-10', 'SSP/CE')
on conflict do nothing;

insert into tblJurado (intJuradoId, strJurado, strEndereco, strBairro, strCEP, intMunicipioId, strFoneResidencial,
                       strMae, dtaNascimento, bolSexo, intMunicipioComarcaId) values
    (1, 'PEDRO HENRIQUE ALVES', 'RUA JOSÉ DE ALENCAR, 45', 'CENTRO', '62800-000', 2101, '(85) 3411-2020',
     'MARTA ALVES', '1979-02-28', 'M', 2101),
    (2, 'ANA PAULA RIBEIRO', 'RUA CEL. FRANCISCO, 210', 'PRAIA', '62800-030', 2101, null,
     'LUZIA RIBEIRO', '1985-10-09', 'F', 2101),
    (3, 'CARLOS EDUARDO LIMA', 'AVENIDA CENTRAL, 1001', 'ALTO', '62800-040', 2101, null,
     'TERESA LIMA', '1971-06-17', 'M', 2101)
on conflict do nothing;

insert into tblJuradoDocumento (intJuradoDocumentoId, intJuradoId, intTipoDocumentoId, strNumeroDocumento,
                                dtaEmissaoDocumento) values
    (1, 1, 1, '98765432100', null),
    (2, 2, 1, '32165498791', null),
    (3, 2, 3, '2009876543', '2003-05-20')
on conflict do nothing;

-- New rows are numbered above the demonstration rows.
select setval(pg_get_serial_sequence('tbltestemunha', 'inttestemunhaid'),
              (select max(intTestemunhaId) from tblTestemunha));
select setval(pg_get_serial_sequence('tbltestemunhadocumento', 'inttestemunhadocumentoid'),
              (select max(intTestemunhaDocumentoId) from tblTestemunhaDocumento));
select setval(pg_get_serial_sequence('tbljurado', 'intjuradoid'), (select max(intJuradoId) from tblJurado));
select setval(pg_get_serial_sequence('tbljuradodocumento', 'intjuradodocumentoid'),
              (select max(intJuradoDocumentoId) from tblJuradoDocumento));
