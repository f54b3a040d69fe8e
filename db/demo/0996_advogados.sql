-- Lawyers of the kinds the first rows lack: a private lawyer who is also a
-- government attorney, and an attorney alone.

insert into tblAdvogado (intAdvogadoId, strAdvogado, strOAB, intUFOABId, strEndereco, strBairro, strEmail,
                         bolEnviarEmail, bolAdvogado, bolDefensor, bolProcurador, bolPromotor, strCPF,
                         intMunicipioComarcaId) values
    (6, 'RENATA FONSECA ALVES', '45678', 10, 'RUA DA PROCURADORIA, 8', 'CENTRO', 'renata@fonseca.adv.br', 'S',
     'S', 'N', 'S', 'N', '11144477735', 2101),
    (7, 'JOSÉ RICARDO MOURA', null, null, 'PRAÇA DO MUNICÍPIO, 1', 'CENTRO', null, 'N', 'N', 'N', 'S', 'N', null,
     2101)
on conflict do nothing;

-- New lawyers are numbered above the demonstration rows.
select fnAjustarSequenciaAdvogado();
