-- The execution-case registration of Vila Quiraz: convicts whose cases of
-- origin show each way the registration meets the sentenced party. Convict
-- 9760 is party 2305, the only prisoner of case 2302 (one linked party);
-- convict 9761 was linked to both parties of case 2303 (two linked parties,
-- which the registration refuses); no party of case 2301 is linked to a
-- convict (the registration offers to link one). And the entities where
-- alternative penalties are served.

insert into tblApenado (intApenadoId, intMunicipioComarcaId, strApenado, strMae, bolSexo, intApenadoStatusId,
                        intRegimePenaId, intLocalCumprimentoPenaId) values
    (9760, 2101, 'EDSON REMETIDO QUINTO', 'MARIA QUINTA', 'M', 1, 1, 1),
    (9761, 2101, 'GILSON SENTENCIADO SÉTIMO', 'MARIA SÉTIMA', 'M', 1, 2, 1)
on conflict do nothing;

insert into tblApenadoParte (intApenadoId, intParteId, intMunicipioComarcaId)
select v.apenado, v.parte, 2101
  from (values (9760, 2305), (9761, 2306), (9761, 2307)) as v(apenado, parte)
on conflict do nothing;

insert into tblInstituicao (intMunicipioComarcaId, strRazaoSocial)
select v.comarca, v.nome
  from (values (2101, 'ASILO SÃO VICENTE DE PAULO'), (2101, 'CRECHE MUNICIPAL PEQUENO PRÍNCIPE'),
               (2102, 'HOSPITAL REGIONAL')) as v(comarca, nome)
 where not exists (select from tblInstituicao i where i.strRazaoSocial = v.nome);
