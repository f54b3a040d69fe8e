-- The distribution desk of the demonstration district also writes cases off
-- (Distribuição → Alteração de Status do Processo → Baixar Processo), so
-- that one case's whole road, from the petition to its write-off, can be
-- walked with the demonstration logins.
do $$
begin
    if not exists (select from pg_auth_members m
                     join pg_roles g on g.oid = m.roleid
                     join pg_roles r on r.oid = m.member
                    where g.rolname = 'rolDistribuicaoBaixa' and r.rolname = 'perfil_distribuicao') then
        grant "rolDistribuicaoBaixa" to perfil_distribuicao;
    end if;
end
$$;
