-- The demonstration district issues civil and criminal distribution
-- certificates, each with a positive and a negative text: templates of the
-- distribution sector.
insert into tblDocumentoModelo (intDocumentoModeloId, intMunicipioComarcaId, intSetorId, intGrupoId,
                                strTitulo, txtDocumentoModelo) values
    (95700, 2101, 205, 2, 'CERTIDAO DE DISTRIBUICAO POSITIVA',
     '<p align="center"><b>CERTIDÃO DE DISTRIBUIÇÃO POSITIVA</b></p>'
     '<p>Certifico que, revendo os registros de distribuição desta comarca, constam processos em '
     'nome do requerente, relacionados na lista desta certidão.</p>'),
    (95701, 2101, 205, 2, 'CERTIDAO DE DISTRIBUICAO NEGATIVA',
     '<p align="center"><b>CERTIDÃO DE DISTRIBUIÇÃO NEGATIVA</b></p>'
     '<p>Certifico que, revendo os registros de distribuição desta comarca, nada consta em nome '
     'do requerente no período pesquisado.</p>')
on conflict do nothing;

insert into tblTipoCertidao (intTipoCertidaoId, strTipoCertidao) values
    (95700, 'Certidão de Distribuição Cível'),
    (95701, 'Certidão de Distribuição Criminal')
on conflict do nothing;

insert into tblTipoCertidaoComarca (intTipoCertidaoComarcaId, intTipoCertidaoId, intMunicipioId,
                                    intDocumentoModeloId_positiva, intDocumentoModeloId_negativa) values
    (95700, 95700, 2101, 95700, 95701),
    (95701, 95701, 2101, 95700, 95701)
on conflict do nothing;
