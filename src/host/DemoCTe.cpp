// The demo's CT-e road, through the host program, libtulvafat, the emission server's and the
// insurer's stand-ins.
#include "host/DemoCTe.h"

#include "frame/Digitos.h"
#include "host/DemoCobranca.h"
#include "host/DemoNFe.h"
#include "host/SeguradoraLocal.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Connection.h"
#include "platform/Error.h"

#include <QDate>
#include <QUuid>

namespace tulva::host {

namespace {

// The company's electronic notes in use; romaneio 9613 of company 1 with order 9613 and its authorised note 96131; trip 9613 of the
// company's own entity with the trip order of that note; CT-e 9613 of that trip order, from Campo
// Grande to Dourados, in editing; insurer 9613 registering through its web service with this run's
// login, the CT-e's insurance row of the emitter's own policy and the trip order's insurance.
void CadastrosCTe(platform::Connection& banco, const QString& cnpj, const SeguradoraLocal::Login& login)
{
    // The month goes into both keys because an access key carries the year and month of issue, and
    // the CT-e row is stamped with localtimestamp on every run. A run in March 2031 would give
    // 3103.
    const QString yymm = QDate::currentDate().toString(QStringLiteral("yyMM"));
    const QString chaveNFe = QStringLiteral("50") + yymm + cnpj + QStringLiteral("550010000961311000961310");
    // A CT-e key has 44 digits, of which these are the first 43: state 50, yyMM, the 14 digits of
    // the CNPJ, model 57, series 001, number 000009613, emission form 1 and code 00009613. The
    // CNPJ must therefore come without punctuation. The same series, number, form and code stand
    // in the columns of the tulva_fis.cte row below, so a change to one of them has to be made in
    // both places.
    const QString semDigito = QStringLiteral("50") + yymm + cnpj + QStringLiteral("57001000009613100009613");
    // The last digit is calculated, not written out, because the 43 digits before it change with
    // the month and the CNPJ.
    const QString chaveCTe = semDigito + QString::number(frame::DigitoModulo(semDigito, 11));
    // The order matters: rows that others refer to come first, such as the romaneio before its
    // item and the trip before its trip order. Rows that stay the same use DO NOTHING; state that
    // a run changes is put back by an UPDATE, a DO UPDATE or a DELETE followed by an INSERT. The
    // CT-e thus returns to 'D' without protocol, authorisation date or XML, and its insurance row
    // is written anew without a registration. The amounts agree with one another: 850.00 of
    // freight at 12% gives the ICMS of 102.00, and the cargo is 4200.00 in note, CT-e and
    // insurance.
    const char* const cadastros[] = {
        R"(INSERT INTO tulva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1)
           ON CONFLICT (codigo_empresa) DO UPDATE SET utiliza_nfe = 1)",
        R"(INSERT INTO tulva_mat.estado (uf, nome) VALUES ('MS', 'MATO GROSSO DO SUL') ON CONFLICT (uf) DO NOTHING)",
        R"(INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
           VALUES (96131, 'CAMPO GRANDE', 'MS', 5002704), (96132, 'DOURADOS', 'MS', 5003702) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.entidade (id_entidade, nome, fantasia, tipo_entidade, cpf_cnpj, rg_inscricao, endereco, numero,
                  bairro, codigo_municipio_ibge, cidade, uf, cep, fone, nao_contribuinte_icms, regime_tributario)
           SELECT 96131, 'FRIGORIFICO DEMONSTRACAO LTDA', 'FRIGORIFICO', 'J', e.cgc, '280000000', 'RUA UM', '1', 'CENTRO', 5002704,
                  'CAMPO GRANDE', 'MS', '79000-000', '6733331000', 0, 3
             FROM tulva_fis.empresa e WHERE e.codigo_empresa = 1
           ON CONFLICT (id_entidade) DO UPDATE SET cpf_cnpj = excluded.cpf_cnpj)",
        R"(INSERT INTO tulva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, endereco, numero, bairro,
                  codigo_municipio_ibge, cidade, uf, cep, fone, nao_contribuinte_icms, regime_tributario)
           VALUES (96132, 'ATACADO DOURADOS LTDA', 'J', '33.444.555/0001-81', '280111222', 'AV MARCELINO PIRES', '300', 'CENTRO',
                   5003702, 'DOURADOS', 'MS', '79800-000', '6733332000', 0, 3) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema)
           VALUES (9613, 'CTE PROPRIO', 0, 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, frete, placa_veiculo)
           VALUES (9613, 1, current_date, NULL, 'MSD4E13') ON CONFLICT DO NOTHING)",
        R"(UPDATE tulva_ven.romaneio SET data_baixa = NULL WHERE sequencial_romaneio = 9613)",
        R"(INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, reentrega)
           VALUES (9613, 96130, 1, 0) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
           SELECT 9613, 9613 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_romaneio WHERE sequencial_pedido = 9613))",
        R"(INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido,
                  codigo_empresa, sequencial_romaneio)
           VALUES (9613, 96131, '1', 'A', 9613, 9613, 1, 9613) ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, especie,
                  serie, numero_documento, chave_acesso, nome_dest, valor_total, peso_bruto, data_emissao)
           VALUES (9613, 1, 'A', 1, 1, 'NFE', '1', 96131, :chave_nfe, 'ATACADO DOURADOS LTDA', 4200, 515.0, localtimestamp(0))
           ON CONFLICT (id_nota_fiscal) DO NOTHING)",
        R"(INSERT INTO tulva_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente) VALUES (9613, 1, 96131) ON CONFLICT DO NOTHING)",
        R"(DELETE FROM tulva_fis.cte_viagem_pedido WHERE id_viagem_pedido = 9613)",
        R"(INSERT INTO tulva_fis.cte_viagem_pedido (id_cte, id_viagem_pedido, sequencial_nota_saida, id_cte_viagem_pedido, id_cte_viagem)
           VALUES (NULL, 9613, 9613, 9613, 9613))",
        R"(INSERT INTO tulva_fis.cte (id_cte, codigo_empresa, id_categoria_cte, numero_documento, serie, especie, situacao, fechado,
               forma_emissao, chave_acesso, versao_modal, codigo_numerico, natureza_operacao, modelo, data_emissao, tipo_impressao,
               tipo_ambiente, versao_processo, tipo_cte, tipo_servico, tomador_papel, forma_pagamento, cfop, codigo_cidade_envio,
               codigo_cidade_inicio, codigo_cidade_fim, retira, id_entidade_emit, id_entidade_rem, id_entidade_dest, icms_cst,
               icms_simples_nacional, icms_base, icms_aliquota, icms_valor, valor_prest_servico_total,
               valor_prestacao_servico_total, valor_total_carga, produto_predominante, rntrc, usuario_criacao, id_cte_viagem_pedido)
           VALUES (9613, 1, 9613, 9613, '1', 'CTE', 'D', 1, 1, :chave_cte, '3.00', '00009613', 'PRESTACAO DE SERVICO DE TRANSPORTE',
                   '57', localtimestamp(0), 1, 2, 'TULVA 1.0', 0, 0, 0, 0, 5353, 96131, 96131, 96132, 1, 96131, 96131, 96132, '00', 0,
                   850.00, 12.00, 102.00, 850.00, 850.00, 4200.00, 'CARNE BOVINA', '12345678', 'DEMONSTRACAO', 9613)
           ON CONFLICT (id_cte) DO UPDATE SET situacao = 'D', forma_emissao = 1, numero_protocolo = NULL, data_autorizacao = NULL,
                  arquivo_cte = NULL, chave_acesso = excluded.chave_acesso, data_emissao = excluded.data_emissao)",
        R"(INSERT INTO tulva_fis.cte_documento (id_cte_documento, id_cte, modelo, nfe_chave_acesso)
           VALUES (9613, 9613, '55', :chave_nfe) ON CONFLICT (id_cte_documento) DO UPDATE SET nfe_chave_acesso = excluded.nfe_chave_acesso)",
        R"(INSERT INTO tulva_mat.material (codigo_material, nome) VALUES (9613, 'FRETE PESO') ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.cte_componente_transporte (id_componente_transporte, codigo_material) VALUES (9613, 9613)
           ON CONFLICT DO NOTHING)",
        R"(INSERT INTO tulva_fis.cte_servico_componente (id_cte_servico_componente, id_cte, id_componente_transporte, valor)
           VALUES (9613, 9613, 9613, 850.00) ON CONFLICT DO NOTHING)",
        R"(DELETE FROM tulva_fis.cte_carga WHERE id_cte = 9613)",
        R"(INSERT INTO tulva_fis.cte_carga (id_cte_carga, id_cte, unidade, tipo_medida, quantidade) VALUES (9613, 9613, '01', 'PESO BRUTO', 515.0))",
        R"(DELETE FROM tulva_fis.cte_veiculo WHERE id_cte = 9613)",
        R"(INSERT INTO tulva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, uf, tipo_rodado, tipo_carroceria, tipo_propriedade)
           VALUES (9613, 9613, 'MSD4E13', 'MS', '03', '02', 'P'))",
        R"(DELETE FROM tulva_fis.cte_motorista WHERE id_cte = 9613)",
        R"(INSERT INTO tulva_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES (9613, 9613, 'PEDRO MOTORISTA', '11144477735'))",
        R"(INSERT INTO tulva_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service, senha_web_service)
           VALUES (9613, 'SEGURADORA DEMONSTRACAO SA', 1, :codatm, :usuario, :senha)
           ON CONFLICT (id_seguradora) DO UPDATE SET utiliza_web_service = 1, codigo_atm = excluded.codigo_atm,
                  usuario_web_service = excluded.usuario_web_service, senha_web_service = excluded.senha_web_service)",
        R"(DELETE FROM tulva_fis.cte_seguro WHERE id_cte = 9613)",
        R"(INSERT INTO tulva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, nome_seguradora, numero_apolice,
                  valor_carga)
           VALUES (9613, 9613, 4, 9613, 'SEGURADORA DEMONSTRACAO SA', 'AP-9613', 4200.00))",
        R"(DELETE FROM tulva_fis.cte_viagem_pedido_seguro WHERE id_viagem_pedido = 9613)",
        R"(INSERT INTO tulva_fis.cte_viagem_pedido_seguro (id_viagem_pedido, id_seguradora) VALUES (9613, 9613))",
    };
    // One set of named values serves the whole list, though many statements use none of them.
    // chave_nfe is bound in two places, the note and the CT-e's document row, which is how the
    // CT-e names the note it carries. The insurer's login is bound as well, so its text never
    // becomes part of the SQL.
    const platform::Params p{{QStringLiteral("chave_nfe"), chaveNFe}, {QStringLiteral("chave_cte"), chaveCTe},
                             {QStringLiteral("codatm"), login.codAtm}, {QStringLiteral("usuario"), login.usuario},
                             {QStringLiteral("senha"), login.senha}};
    for (const char* sql : cadastros) banco.execute(QString::fromUtf8(sql), p);
}

} // namespace

void DemoCTe(QTextStream& out)
{
    auto banco = SessaoDemonstracao();
    // The company's sample data comes first because CadastrosCTe copies the CNPJ of entity 96131
    // from company 1 in tulva_fis.empresa. Without that company the INSERT ... SELECT would add no
    // row and raise no error.
    CadastrosDemonstracao(*banco);
    const QString cnpj = CnpjDemonstracao(*banco);
    // Both stand-ins for this run, their passwords made now; the company's e-Doc parameters and
    // the run's settings point at them.
    const SeguradoraLocal::Login credenciais{QStringLiteral("demonstracao"), QUuid::createUuid().toString(QUuid::WithoutBraces),
                                             QStringLiteral("9613")};
    CadastrosCTe(*banco, cnpj, credenciais);
    const ServicoEmissaoLocal::Login login = LoginDemonstracao(cnpj);
    ServicoEmissaoLocal servidor(login);
    ApontaParaServico(*banco, servidor.porta(), login);
    SeguradoraLocal seguradora(credenciais);
    const ConfiguracaoDaVez configuracao({{QStringLiteral("averbacao/endereco"), seguradora.url()}});

    out << "Romaneio 9613's CT-e 9613 handed from tulvafat's \"Faturamento de Saída\" to the e-Doc console through the host, "
        << "sent from the trip tab to the emission server's stand-in at " << servidor.url()
        << " and registered with the insurer's stand-in at " << seguradora.url() << ':' << Qt::endl;
    // The lambda captures by reference and asks the server for its calls when it is invoked, so
    // defining it before the run loses nothing. It is shared by the failure path and the normal
    // one. The question mark is printed only when the call had a query.
    const auto chamadasEmissao = [&] {
        for (const ServicoEmissaoLocal::Chamada& x : servidor.chamadas())
            out << "  the emission stand-in got: " << x.metodo << ' ' << x.caminho
                << (x.consulta.isEmpty() ? QString() : u'?' + QString::fromUtf8(x.consulta))
                << (x.loginAceito ? QString() : QStringLiteral(" (login refused)")) << Qt::endl;
    };
    try {
        // The script's steps depend on their order: the romaneio is picked in the grid before
        // b_eDoc hands it over, and the Viagem tab is chosen before btnEnvia is clicked. F_eDoc is
        // closed first and F_Faturamento left last, through its own button.
        RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                   QStringLiteral("wait F_Faturamento\n"
                                  "pick DBGrid1 Romaneio=9613\n"
                                  "click b_eDoc\n"
                                  "wait F_eDoc\n"
                                  "type PageControl Viagem\n"
                                  "click btnEnvia\n"
                                  "close F_eDoc\n"
                                  "click F_Faturamento/B_Sair\n"),
                   out);
    } catch (...) {
        chamadasEmissao();
        throw;
    }
    // The insurance condition stands in the ON part of the LEFT JOIN, so a missing insurance row
    // still leaves the CT-e's row, with nulls in columns 5 to 7. The checks and prints below read
    // the columns by position, so a new column belongs at the end.
    const platform::Result c = banco->exec(QStringLiteral(
        "SELECT c.situacao, c.numero_protocolo, to_char(c.data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), c.chave_acesso, "
        "       length(c.arquivo_cte), s.situacao_averbacao, s.numero_averbacao, to_char(s.data_averbacao, 'DD/MM/YYYY HH24:MI:SS') "
        "  FROM tulva_fis.cte c LEFT JOIN tulva_fis.cte_seguro s ON s.id_cte_seguro = 9613 WHERE c.id_cte = 9613"));
    // CadastrosCTe set the situation to 'D' at the start, so an 'A' found here cannot be left over
    // from an earlier run.
    if (c.rowCount() != 1 || c.value(0, 0).toString() != u"A")
        throw platform::Error(QStringLiteral("O CT-e 9613 não foi autorizado (situação %1)").arg(c.value(0, 0).toString()));
    // Authorisation and registration are separate results, and a CT-e can pass the check above and
    // still stop here. A null situation reads as empty text and so counts as not registered.
    if (c.value(0, 5).toString() != u"A")
        throw platform::Error(QStringLiteral("O CT-e 9613 não foi averbado (situação da averbação %1)").arg(c.value(0, 5).toString()));
    out << "  CT-e 9613: situation A, protocol " << c.value(0, 1).toString() << ", authorised " << c.value(0, 2).toString()
        << ", key " << c.value(0, 3).toString() << ", XML of " << c.value(0, 4).toString() << " characters" << Qt::endl;
    out << "  its insurance: registered (A), number " << c.value(0, 6).toString() << " of " << c.value(0, 7).toString() << Qt::endl;
    chamadasEmissao();
    // A call with an accepted login is shown with the protocol it was answered with, any other as
    // refused. This list is printed on the normal path only, while the emission calls are also
    // shown when the script fails.
    for (const SeguradoraLocal::Chamada& x : seguradora.chamadas())
        out << "  the insurer's stand-in got: " << x.acao << " for CT-e " << x.numeroCTe << " of user " << x.usuario << ", client "
            << x.codAtm << (x.loginAceito ? QStringLiteral(", answered ") + x.protocolo : QStringLiteral(", refused")) << Qt::endl;
}

} // namespace tulva::host
