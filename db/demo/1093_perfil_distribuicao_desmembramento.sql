-- The distribution desk of the demonstration splits cases.
do $$
begin
    if not exists (select from pg_auth_members m
                     join pg_roles g on g.oid = m.roleid
                     join pg_roles r on r.oid = m.member
                    where g.rolname = 'rolDistribuicaoDesmembramento' and r.rolname = 'perfil_distribuicao') then
        grant "rolDistribuicaoDesmembramento" to perfil_distribuicao;
    end if;
end
$$;
