// The CF-e SAT on real PostgreSQL against a second instance of the emission server's stand-in at
// the PDV's SAT address: the constructor's refusals in order, the row writer's table, the CF-e
// text against its golden file and read back by name, the send (06000 A, another status), the
// consult (nothing found, another status), the cancellation, printing by form E and by PDF, and
// the manager's send, re-send and cancellation.
#include "fiscal_docs/receipts/CFeSATEdoc.h"
#include "fiscal_docs/receipts/LeiturasSAT.h"
#include "fiscal_docs/receipts/TSAT.h"
#include "fiscal_docs/receipts/TextoCFeSAT.h"

#include "GoldenTx2.h"
#include "frame/Sessao.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Http.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/Programas.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using namespace tulva::fiscal_docs::receipts;
using host::ServicoEmissaoLocal;

namespace {

// A company in homologation with one PDV whose SAT answers at :porta_sat, a customer with
// accents in name, street and city and no street number, two products, and receipt 11 in typing:
// an item of CST 000 with a discount, a Simples item 102 of origin 9 with PIS/COFINS 03 and an
// addition, paid by a TEF card, a TEF card cancelled (CNC, left out), a typed debit card and cash
// of 50 with the receipt's change of 5. Receipt 12 is an unidentified consumer's without customer.
const char* const kFixture = R"(
    INSERT INTO tulva_pdv.parametros (codigo_empresa, versao_xml, versao_xml_nfce, identificacao_ambiente_nfce,
        tipo_emissao_nfce, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha, edoc_delimitador,
        sat_delimitador, cnpj_software_house)
    VALUES (932, '4.00', '4.00', 2, 1, 'pdv', '127.0.0.1', :porta_edoc, 'g1', 's3nha', '|', '|', '16716114000172');
    INSERT INTO tulva_pdv.empresa (codigo_empresa, razao_social, cgc, uf, inscricao_estadual)
    VALUES (932, 'MERCADO DOIS LTDA', '61.585.865/0001-51', 'SP', '110.042.490.114');
    INSERT INTO tulva_pdv.parametro_empresa VALUES (932, ' 0.07 ', 59);
    INSERT INTO tulva_pdv.cliente (codigo_cliente, razao_social, tipo_pessoa, endereco, numero, bairro, cidade, uf, cep)
    VALUES (952, 'JOÃO DA CONCEIÇÃO', 'F', ' RUA Nº 5 ', NULL, 'CENTRO', ' SÃO PAULO ', 'SP', '01001-000');
    INSERT INTO tulva_pdv.pdv (id_pdv, forma_impressao, nfce_impressora, sequencial_pdv, codigo_empresa, ativo,
        modo_integracao, sat_serie, sat_porta, sat_ip, sat_sign_ac)
    VALUES (976, 'E', 'SAT PRINTER 1', 7, 932, 1, 'ONLINE', '900004019', :porta_sat, '127.0.0.1', ' SGR-SAT ASSINATURA AC ');
    INSERT INTO tulva_pdv.produto VALUES ('S1', 'CAFÉ TORRADO 500G', 'UN', '0901.21.00', '17.096.00', NULL, NULL),
        ('S2', 'AÇÚCAR 1KG', 'KG', ' 99 ', NULL, NULL, NULL);
    INSERT INTO tulva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz)
    VALUES (991, 'DINHEIRO', '01'), (992, 'CARTAO CREDITO', '03'), (993, 'CARTAO DEBITO', '04');
    INSERT INTO tulva_pdv.cupom (id_cupom, codigo_empresa, id_pdv, codigo_modelo_documento, tipo_nota, numero_cupom,
        data_emissao, cpf, codigo_cliente, situacao, sequencial_pdv, valor_troco, criacao_data)
    VALUES (11, 932, 976, '59', 'CFE', 501, TIMESTAMP '2026-12-19 10:15:00', '12345678909', 952, 'D', 7, 5.00,
            TIMESTAMP '2026-12-19 10:14:00'),
           (12, 932, 976, '59', 'CFE', 502, TIMESTAMP '2026-12-19 10:20:00', '00000000000', NULL, 'D', 7, NULL,
            TIMESTAMP '2026-12-19 10:19:00');
    INSERT INTO tulva_pdv.cupom_item (id_cupom, sequencial_ins, codigo_produto, codigo_natureza_operacao, cfop, quantidade,
        valor_unitario, valor_bruto, valor_total, valor_desconto, valor_desconto_venda, valor_acrescimo, valor_acrescimo_venda,
        origem, icms_cst, icms_aliquota, pis_cst, pis_base_calculo, pis_aliquota, pis_valor, cofins_cst,
        cofins_base_calculo, cofins_aliquota, cofins_valor, valor_aproximado_tributos, valor_total_tributos)
    VALUES (11, 20, 'S1', 5102, '5102', 2, 12.50, 25.00, 24.00, 0.60, 0.40, 0, 0, 0, '000', 18, '01', 24.00, 1.65, 0.40,
            '01', 24.00, 7.60, 1.82, 6.10, 7.00),
           (11, 10, 'S2', 5405, '5405', 1.5, 4.00, 6.00, 6.50, 0, 0, 0.50, 0, 9, '102', 0, '03', NULL, NULL, 0.10,
            '03', NULL, NULL, 0.30, 0, 1.20),
           (12, 10, 'S1', 5102, '5102', 1, 12.50, 12.50, 12.50, 0, 0, 0, 0, 0, '900', 18, '07', NULL, NULL, NULL,
            '07', NULL, NULL, NULL, 3.00, 3.00);
    INSERT INTO tulva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, origem, valor)
    VALUES (101, 11, 992, 'T', 10.00), (102, 11, 993, 'T', 3.00), (103, 11, 993, 'M', 5.00), (104, 11, 991, 'M', 50.00),
           (105, 12, 991, NULL, 12.50);
    INSERT INTO tulva_pdv.cupom_recebimento_tef VALUES (101, 'CRT'), (102, 'CRT'), (102, 'CNC')
)";

const QString kSenhaSat = QStringLiteral("S4t senha&x;=");

// The settings of the run with the SAT's login, while it lives.
class ConfiguracaoSAT : public test::ConfiguracaoDaVez {
public:
    ConfiguracaoSAT()
        : ConfiguracaoDaVez({{QStringLiteral("sat/cnpj"), QStringLiteral("16716114000172")},
                             {QStringLiteral("sat/grupo"), QStringLiteral("sat")},
                             {QStringLiteral("sat/usuario"), QStringLiteral("caixa")},
                             {QStringLiteral("sat/senha"), kSenhaSat}})
    {
    }
};

// Turns the outcome of a call into text that one comparison can check. The handler for the
// not-found exception comes first because handlers are tried in order and the general one below
// would otherwise take it. Its prefix lets a test tell the type as well as the message. An
// exception outside std::exception passes through.
QString mensagem(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ECupomNaoEncontradoSAT& e) {
        return QStringLiteral("[nao encontrado] ") + QString::fromUtf8(e.what());
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(none)");
}

class CFeSATTest : public ::testing::Test {
protected:
    // Builds the whole scene inside one open transaction, so the rows inserted here and whatever
    // the tests change are visible on this connection and disappear in TearDown.
    void SetUp() override
    {
        sat.setSAT(true);
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        banco->begin();
        // The script is cut at every semicolon, so no literal in the fixture may contain one. The
        // blank piece that can follow the last statement is skipped below.
        for (const QString& comando : QString::fromUtf8(kFixture).split(u';', Qt::SkipEmptyParts)) {
            if (comando.trimmed().isEmpty()) continue;
            platform::Params p;
            if (comando.contains(u":porta_edoc")) p.bind(QStringLiteral("porta_edoc"), QString::number(servidor.porta()));
            if (comando.contains(u":porta_sat")) p.bind(QStringLiteral("porta_sat"), QString::number(sat.porta()));
            banco->execute(comando, p);
        }
        // Message boxes are answered with Ok and their texts kept in order, so no dialog waits for
        // a user. The lambda holds `this`, which is why TearDown has to remove it before the
        // fixture is destroyed.
        platform::Messages::setScript([this](const platform::MessageRequest& r) {
            mensagens << r.text;
            return QMessageBox::Ok;
        });
        // Made after the fixture rows exist, since it is then set up for company 932 and PDV
        // sequence 7, which those rows define.
        edoc = std::make_unique<NFCeEdoc>(*banco, banco.get());
        edoc->setarParametrosEDocNFCe(932, TTipoConexao::tcDBE, 7, TOrigemEnvio_Log::oePDV);
    }
    // Drops the message script first, then undoes everything since `begin`. A test that commits
    // would leave its rows behind for the following ones.
    void TearDown() override
    {
        platform::Messages::setScript({});
        banco->rollback();
    }
    // Reads one column of a receipt over the test's own connection, so uncommitted changes are
    // seen. The column name is pasted into the SQL and must be a literal from the test; the id is
    // bound. A NULL column comes back as a null QVariant, which several checks rely on.
    QVariant cupom(const char* coluna, int id = 11)
    {
        return banco->exec(QStringLiteral("SELECT %1 FROM tulva_pdv.cupom WHERE id_cupom = :id").arg(QString::fromLatin1(coluna)),
                           {{QStringLiteral("id"), id}})
            .value(0, 0);
    }
    QList<ServicoEmissaoLocal::Chamada> chamadas(const QString& operacao)
    {
        QList<ServicoEmissaoLocal::Chamada> l;
        for (const auto& c : sat.chamadas())
            if (c.caminho == QStringLiteral("/ManagerAPIWeb/nfce/") + operacao) l << c;
        return l;
    }
    // Undoes the percent encoding before reading the bytes as UTF-8. A plus sign is left as it is,
    // so a body that sent spaces as plus signs would not compare equal to the original text.
    static QString conteudo(const ServicoEmissaoLocal::Chamada& c) { return QString::fromUtf8(QByteArray::fromPercentEncoding(c.corpo)); }
    static console::TFormaEmissao normal()
    {
        console::TFormaEmissao f;
        f.codigo = 1;
        f.descricao = QStringLiteral("Normal");
        return f;
    }
    // Receipt 11 authorised at the SAT and locally, as a send leaves it.
    QString autoriza()
    {
        // Runs the full send with form E, so consult and print calls are made too. They are
        // cleared before returning, so the calling test counts just its own requests.
        TSAT s(*banco, *banco, 11);
        console::TNFCe cfe;
        const TRetornoManager r = s.enviarCFESat(false, cfe, {QStringLiteral("E"), QStringLiteral("SAT PRINTER 1")});
        sat.limpaChamadas();
        return r.chaveAcesso;
    }

    // Declared first so that the settings are in place while the other members are constructed and
    // stay until those are destroyed.
    ConfiguracaoSAT configuracao;
    test::Programas programas;
    // The company's emission server, which no CF-e call may reach, and the SAT's beside the PDV.
    ServicoEmissaoLocal servidor{{QStringLiteral("61585865000151"), QStringLiteral("g1"), QStringLiteral("pdv"), QStringLiteral("s3nha")}};
    // Takes the login of ConfiguracaoSAT, not the company's. With two separate servers a call sent
    // to the wrong address shows up in the other one's list.
    ServicoEmissaoLocal sat{{QStringLiteral("16716114000172"), QStringLiteral("sat"), QStringLiteral("caixa"), kSenhaSat}};
    std::unique_ptr<platform::Connection> banco;
    // Declared after the connection it refers to, and therefore destroyed before it.
    std::unique_ptr<NFCeEdoc> edoc;
    QStringList mensagens;
    // Stands for the log window the manager writes to. Text accumulates over calls until a test
    // clears it, so a check on the whole text can cover several steps.
    QTextEdit fita;
};

} // namespace

TEST_F(CFeSATTest, ConstructorRefusesEachMissingSettingInItsOrder)
{
    // Several rows break two settings at once and expect the message of the earlier check, which
    // fixes the order. Blanking both `sat_ip` and `sat_sign_ac` still gives the communication
    // message; blanking `uf` and `cidade` gives the one about the UF. The last row empties the
    // customer's address but uses an all-zero CPF, and then nothing is refused.
    const struct {
        const char* sql;
        const char* texto;
    } casos[] = {
        {"UPDATE tulva_pdv.pdv SET sat_porta = ' ' WHERE id_pdv = 976",
         "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."},
        {"UPDATE tulva_pdv.pdv SET sat_ip = NULL, sat_sign_ac = NULL WHERE id_pdv = 976",
         "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."},
        {"UPDATE tulva_pdv.pdv SET sat_ip = 'evil.example/x?' WHERE id_pdv = 976",
         "O endereço do SAT informado na Tela Parametros de PDV, aba SAT, não é válido: evil.example/x?:%1"},
        {"UPDATE tulva_pdv.pdv SET sat_porta = '70000' WHERE id_pdv = 976",
         "O endereço do SAT informado na Tela Parametros de PDV, aba SAT, não é válido: 127.0.0.1:70000"},
        {"UPDATE tulva_pdv.parametros SET sat_delimitador = NULL, cnpj_software_house = NULL WHERE codigo_empresa = 932",
         "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na tulva_pdv.parametros campo "
         "sat_delimitador."},
        {"UPDATE tulva_pdv.parametros SET cnpj_software_house = '' WHERE codigo_empresa = 932",
         "O CNPJ da Software House não está parametrizado."},
        {"UPDATE tulva_pdv.parametro_empresa SET sat_versao = NULL, sat_id_modelo_documento = NULL",
         "A versão do SAT utilizado não está parametrizada."},
        {"UPDATE tulva_pdv.parametro_empresa SET sat_id_modelo_documento = NULL",
         "O modelo de documento utilizado para o SAT não está parametrizado."},
        {"UPDATE tulva_pdv.pdv SET sat_sign_ac = '  ' WHERE id_pdv = 976", "A assinatura do SAT não está parametrizada."},
        {"UPDATE tulva_pdv.cliente SET uf = NULL, cidade = NULL WHERE codigo_cliente = 952",
         "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado."},
        {"UPDATE tulva_pdv.cliente SET cidade = ' ', bairro = NULL WHERE codigo_cliente = 952",
         "O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente."},
        {"UPDATE tulva_pdv.cliente SET bairro = NULL, endereco = NULL WHERE codigo_cliente = 952",
         "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente."},
        {"UPDATE tulva_pdv.cliente SET endereco = '' WHERE codigo_cliente = 952",
         "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente."},
        {"UPDATE tulva_pdv.cupom SET cpf = '00000000000' WHERE id_cupom = 11; "
         "UPDATE tulva_pdv.cliente SET uf = NULL, cidade = NULL, bairro = NULL, endereco = NULL WHERE codigo_cliente = 952",
         "(none)"},
    };
    for (const auto& c : casos) {
        // The cases share the same rows, so each one starts from a savepoint and is rolled back to
        // it. Otherwise the first broken setting would hide the checks that come after it.
        banco->execute(QStringLiteral("SAVEPOINT caso"));
        // A case may hold two statements, as the last one does, so they are separated and run one
        // by one.
        for (const QString& s : QString::fromUtf8(c.sql).split(u';', Qt::SkipEmptyParts)) banco->execute(s);
        QString esperado = QString::fromUtf8(c.texto);
        // The port is known only at run time. Only the text with a placeholder is filled in,
        // because `arg` expects one to be present.
        if (esperado.contains(u"%1")) esperado = esperado.arg(sat.porta());
        // The object is built and dropped at once: what counts is whether the constructor throws.
        EXPECT_EQ(mensagem([&] { TSAT(*banco, *banco, 11); }).toStdString(), esperado.toStdString()) << c.sql;
        // The PDV's constructor checks the address only.
        const bool endereco = QByteArray(c.sql).contains("sat_porta") || QByteArray(c.sql).contains("sat_ip");
        // Built from company and PDV sequence, without a receipt, it must throw exactly in the
        // cases whose SQL touches the port or the IP, the first four. The others must pass here
        // even though the receipt's constructor refuses them.
        EXPECT_EQ(mensagem([&] { TSAT(*banco, 932, 7); }) != u"(none)", endereco) << c.sql;
        banco->execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
    // The unidentified consumer's receipt has no customer at all.
    EXPECT_EQ(mensagem([&] { TSAT(*banco, *banco, 12); }), "(none)");
    // The fixture has receipts 11 and 12 only, so 13 reaches the lookup failure.
    EXPECT_EQ(mensagem([&] { TSAT(*banco, *banco, 13); }), "Atenção! Cupom 13 não encontrado!");
    // All these constructions, accepted or refused, must do without a single request to the SAT.
    EXPECT_TRUE(sat.chamadas().isEmpty());
}

TEST_F(CFeSATTest, GerarTagsStopsAtFimSkipsNullAndReplacesAccents)
{
    // Unquoted aliases are folded to lower case by PostgreSQL, so `Fim` arrives as `fim` and the
    // stop marker has to be recognised in that form. The quoted names keep their case, which the
    // tag names need.
    const platform::Result r = banco->exec(QStringLiteral(R"(
        SELECT 'Ação nº 1' AS "xNome", NULL AS "nulo", '' AS "vazio", E' duas\r\nlinhas \t' AS "obs",
               12.50 AS valor, 'ÜË' AS "Maiusculas", 'x' AS Fim, 'depois' AS "depois")"));
    QStringList l;
    GerarTags(l, r, 0);
    // NULL leaves no line, while an empty string leaves `vazio=`. The line break inside `obs`
    // becomes one space and the ends are trimmed. The ordinal sign turns into a full stop, and the
    // capitals with diaeresis come out in lower case, as `ue`.
    EXPECT_EQ(l, (QStringList{"xNome=Acao n. 1", "vazio=", "obs=duas linhas", "valor=12.50", "Maiusculas=ue"}));

    // Without a FIM column every column is written.
    const platform::Result semFim = banco->exec(QStringLiteral("SELECT 1 AS a, 'Ç' AS b"));
    l.clear();
    GerarTags(l, semFim, 0);
    // The capital cedilla keeps its case, unlike the letters with diaeresis above, so the
    // replacement is not a general change to lower case.
    EXPECT_EQ(l, (QStringList{"a=1", "b=C"}));
}

TEST_F(CFeSATTest, TheCFeTextOfRealRows)
{
    TSAT s(*banco, *banco, 11);
    console::TNFCe cfe;
    // Builds the text into `cfe.NFCe` without sending it, so its lines can be examined before any
    // SAT is involved.
    s.GerarTX2Sat(false, cfe, {QStringLiteral("E"), QStringLiteral("SAT PRINTER 1")});
    const QStringList& l = cfe.NFCe;
    // The golden file guards the whole text, order included. The checks by name that follow say
    // which value is wrong and where it comes from.
    test::ComparaComGoldenTx2(l, "cfe_sat_homologacao.tx2");
    // The slices below take three lines from the start and two from the end, so a shorter text has
    // to stop the test here.
    ASSERT_GE(l.size(), 6);
    EXPECT_EQ(l.mid(0, 3), (QStringList{"Formato=tx2", "IdIntegracao=11", "INCLUIR"}));
    // The printer line is written for form E, where the SAT's server prints; the production text
    // further down, with form P, must lack it.
    EXPECT_EQ(l.mid(l.size() - 2), (QStringList{"Impressora=SAT PRINTER 1", "SALVAR"}));

    // The header: homologation's fixed values; the customer's lines with accents replaced.
    const qsizetype item1 = l.indexOf(QStringLiteral("INCLUIRITEM"));
    // Cuts the header out between the three opening lines and the first item, so a header check
    // cannot be met by a field of an item. In these checks a null result means the line is absent,
    // and an empty one means it is there without a value.
    const QStringList cabecalho = l.mid(3, item1 - 3);
    const auto campo = [](const QStringList& linhas, const char* nome) { return test::CampoTx2(linhas, QString::fromLatin1(nome)); };
    // The parameter is stored with spaces around it, so this also proves the trimming.
    EXPECT_EQ(campo(cabecalho, "versaoDadosEnt_A03"), "0.07");
    EXPECT_EQ(campo(cabecalho, "CNPJ_B11"), "22222222222222");
    EXPECT_EQ(campo(cabecalho, "signAC_B12"), "SGR-SAT ASSINATURA AC");
    // Comes from the PDV's sequence 7, padded to three digits, and not from its id 976.
    EXPECT_EQ(campo(cabecalho, "numeroCaixa_B14"), "007");
    EXPECT_EQ(campo(cabecalho, "CNPJ_C02"), "11111111111111");
    EXPECT_EQ(campo(cabecalho, "IE_C12"), "111111111111");
    // The line is present but blank even though the customer is identified by a CPF, so the
    // comparison is with an empty string and not with null.
    EXPECT_EQ(campo(cabecalho, "CNPJ_E02"), "");
    EXPECT_EQ(campo(cabecalho, "CPF_E03"), cupom("cpf").toString());
    EXPECT_EQ(campo(cabecalho, "XNOME_E04"), ReplaceCaracteres(QStringLiteral("JOÃO DA CONCEIÇÃO")));
    // Trimmed and with its ordinal sign replaced, but left in capitals, whereas the city below is
    // also put into initial capitals.
    EXPECT_EQ(campo(cabecalho, "xLgr_G02"), "RUA N. 5");
    // The customer's number is NULL in the fixture; the field is still written, with this fixed
    // text.
    EXPECT_EQ(campo(cabecalho, "nro_G03"), "S/N");
    EXPECT_EQ(campo(cabecalho, "xMun_G06"), "Sao Paulo");
    EXPECT_TRUE(campo(cabecalho, "xCpl_G04").isNull());
    // The sum is 6.10 for S1 plus 0 for S2. The 1.20 that S2 falls back to in its own item does
    // not enter this total.
    EXPECT_EQ(campo(cabecalho, "vCFeLei12741_W22"), "6.10"); // the approximate taxes, being above zero

    // The items in their order (sequence 10 first), each value against its row.
    const auto item = [&](int n) {
        qsizetype i = -1;
        for (int k = 0; k <= n; ++k) i = l.indexOf(QStringLiteral("INCLUIRITEM"), i + 1);
        return l.mid(i + 1, l.indexOf(QStringLiteral("SALVARITEM"), i) - i - 1);
    };
    // Sequence 10 is product S2 and sequence 20 is S1, although the fixture inserts them the other
    // way round.
    const QStringList simples = item(0), normal = item(1);
    // Items are numbered 1 and 2 by position; the stored sequences 10 and 20 only decide the
    // order.
    EXPECT_EQ(campo(simples, "nItem_H02"), "1");
    EXPECT_EQ(campo(simples, "cProd_I02"), "S2");
    EXPECT_EQ(campo(simples, "xProd_I04"), "ACUCAR 1KG");
    EXPECT_EQ(campo(simples, "NCM_I05"), "99");
    EXPECT_TRUE(campo(simples, "CEST_I05C").isNull());
    EXPECT_EQ(campo(simples, "qCom_I08"), "1.5000");
    // The addition 0.50 and the sale's addition 0 give this value. The discounts add up to zero,
    // and then the line is left out instead of being written as 0.00.
    EXPECT_EQ(campo(simples, "vOutro_I13"), "0.50");
    EXPECT_TRUE(campo(simples, "vDesc_I12").isNull());
    EXPECT_EQ(campo(simples, "VITEM12741_M02"), "1.20"); // no approximate value: the total taxes
    EXPECT_EQ(campo(simples, "Orig_N06"), "0");           // origin 9 goes as 0
    EXPECT_TRUE(campo(simples, "CST_N07").isNull());
    EXPECT_EQ(campo(simples, "CSOSN_N10"), "102");
    // The same quantity of 1.5 goes with four decimals in the PIS group and with two in the COFINS
    // group checked below. The two formats differ on purpose in these expectations, so they should
    // not be made alike without changing the golden file.
    EXPECT_EQ(campo(simples, "qBCProd_Q11"), "1.5000");
    // With CST 03 the amount per unit is taken from `pis_valor`, 0.10 in the row; the percentage
    // fields stay absent because base and rate are NULL.
    EXPECT_EQ(campo(simples, "vAliqProd_Q12"), "0.10");
    EXPECT_EQ(campo(simples, "qBCProd_S11"), "1.50");
    EXPECT_TRUE(campo(simples, "vBC_Q08").isNull());

    EXPECT_EQ(campo(normal, "nItem_H02"), "2");
    EXPECT_EQ(campo(normal, "xProd_I04"), "CAFE TORRADO 500G");
    // Only the digits remain: 0901.21.00 becomes 09012100, and the CEST loses its dots in the same
    // way.
    EXPECT_EQ(campo(normal, "NCM_I05"), "09012100");
    EXPECT_EQ(campo(normal, "CEST_I05C"), "1709600");
    EXPECT_EQ(campo(normal, "CFOP_I06"), "5102");
    EXPECT_EQ(campo(normal, "vDesc_I12"), "1.00"); // its two discounts together
    // The stored code has three digits, 000, and is sent with two; the origin travels in its own
    // field.
    EXPECT_EQ(campo(normal, "CST_N07"), "00");
    EXPECT_EQ(campo(normal, "pICMS_N08"), "18.00");
    EXPECT_EQ(campo(normal, "vBC_Q08"), "24.00");
    // PIS and COFINS rates go as fractions with four decimals, 1.65 / 100 = 0.0165 and 7.60 / 100
    // = 0.0760, while the ICMS rate above stays a percentage, 18.00.
    EXPECT_EQ(campo(normal, "pPIS_Q09"), "0.0165");
    EXPECT_EQ(campo(normal, "pCOFINS_S09"), "0.0760");
    // Fields without a value for this item must leave no line at all; an empty line would fail
    // this check.
    for (const char* nulo : {"cEAN_I03", "CSOSN_N10", "qBCProd_Q11", "vDeducISSQN_U02", "infAdProd_V01", "cAdmC_WA05"})
        EXPECT_TRUE(campo(normal, nulo).isNull()) << nulo;

    // Payments: the TEF card, the typed card, the cash with the change; the cancelled TEF left out.
    QStringList codigos, valores;
    // Asks for one part more than the three expected, so that a cancelled card slipping through
    // would appear in the lists and fail the comparison.
    for (int n = 0; n < 4; ++n) {
        const QStringList p = test::ParteTx2(l, QStringLiteral("PAGAMENTO"), n);
        if (p.isEmpty()) break;
        codigos << campo(p, "cMP_WA03");
        valores << campo(p, "vMP_WA04");
    }
    // The amounts are read from the rows so that the expectation follows the fixture: 50.00 in
    // cash plus 5.00 of change makes 55.00.
    const double dinheiro = banco->scalar(QStringLiteral("SELECT valor FROM tulva_pdv.cupom_recebimento WHERE id_cupom_recebimento = 104")).toDouble();
    const double troco = cupom("valor_troco").toDouble();
    EXPECT_EQ(codigos, (QStringList{"03", "04", "01"}));
    EXPECT_EQ(valores, (QStringList{"10.00", "5.00", QString::number(dinheiro + troco, 'f', 2)}));

    // A second cash payment: the change is counted once, on the first.
    banco->execute(QStringLiteral("INSERT INTO tulva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, "
                                  "origem, valor) VALUES (106, 11, 991, 'M', 2.00)"));
    // The same object is used again after the insert, so the payments have to be read anew for
    // each text. Adding the change to both cash payments would give 7.00 on the second instead of
    // 2.00.
    console::TNFCe dois;
    s.GerarTX2Sat(false, dois, {});
    EXPECT_EQ(campo(test::ParteTx2(dois.NFCe, QStringLiteral("PAGAMENTO"), 2), "vMP_WA04"), "55.00");
    EXPECT_EQ(campo(test::ParteTx2(dois.NFCe, QStringLiteral("PAGAMENTO"), 3), "vMP_WA04"), "2.00");

    // In production the software house, the company and its registration are the parameters'.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.parametros SET identificacao_ambiente_nfce = 1 WHERE codigo_empresa = 932"));
    // The object was built while the environment was still homologation, so the new one must be
    // picked up at each generation and not kept from the constructor.
    s.GerarTX2Sat(false, cfe, {QStringLiteral("P"), QStringLiteral("SAT PRINTER 1")});
    EXPECT_EQ(campo(cfe.NFCe, "CNPJ_B11"), "16716114000172");
    EXPECT_EQ(campo(cfe.NFCe, "CNPJ_C02"), "61585865000151");
    EXPECT_EQ(campo(cfe.NFCe, "IE_C12"), "110042490114");
    // `cfe` held this line after the first generation, so its absence also shows that the list is
    // replaced and not appended to.
    EXPECT_FALSE(cfe.NFCe.contains(QStringLiteral("Impressora=SAT PRINTER 1"))); // form P prints here

    // The unidentified consumer: no address lines, no CPF, a blank CNPJ.
    TSAT anonimo(*banco, *banco, 12);
    // Receipt 12 has a CPF of eleven zeros and no customer, which counts as unidentified: the CPF
    // is left out rather than sent as zeros.
    anonimo.GerarTX2Sat(false, cfe, {});
    for (const char* nulo : {"CPF_E03", "xLgr_G02", "nro_G03", "xBairro_G05", "xMun_G06", "UF_G07", "XNOME_E04"})
        EXPECT_TRUE(campo(cfe.NFCe, nulo).isNull()) << nulo;
    EXPECT_EQ(campo(cfe.NFCe, "CNPJ_E02"), "");
    EXPECT_EQ(campo(cfe.NFCe, "pICMS_N08"), "18.00"); // CST 900 carries its rate
    // The change of this receipt is NULL, which must add nothing to the 12.50 and must not turn
    // the sum into NULL.
    EXPECT_EQ(campo(cfe.NFCe, "vMP_WA04"), "12.50");  // cash without change
}

TEST_F(CFeSATTest, SendAuthorisedAtTheSatConsultedAndPrintedThere)
{
    TSAT s(*banco, *banco, 11);
    console::TNFCe cfe;
    // One call covers the whole path: build and store the text, send it, consult the SAT for the
    // outcome, update the receipt and print. The three requests are checked one by one below.
    const TRetornoManager r = s.enviarCFESat(false, cfe, {QStringLiteral("E"), QStringLiteral("SAT PRINTER 1")});
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.codigoRetorno, "100");
    EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso da CFe pelo SAT.");
    EXPECT_TRUE(r.chaveAcesso.startsWith(u"CFe")) << r.chaveAcesso.toStdString();
    // Three letters of prefix and the 44 digits of the access key.
    EXPECT_EQ(r.chaveAcesso.size(), 47);

    const auto envio = chamadas(QStringLiteral("envia"));
    // The list is indexed right after, so a missing call has to end the test here.
    ASSERT_EQ(envio.size(), 1);
    EXPECT_TRUE(envio[0].loginAceito); // the SAT's own login, from the settings
    EXPECT_EQ(envio[0].cookieUsuario, "caixa");
    EXPECT_FALSE(envio[0].corpo.contains("IdIntegracao=")); // the text goes URL-encoded
    // The lines are joined with CR LF, with none after the last. The stored `txt2` must be the
    // same text, character for character.
    EXPECT_EQ(conteudo(envio[0]), cfe.NFCe.join(QStringLiteral("\r\n")));
    EXPECT_EQ(cupom("txt2").toString(), conteudo(envio[0]));
    const auto consulta = chamadas(QStringLiteral("consultaoffline"));
    ASSERT_EQ(consulta.size(), 1);
    EXPECT_EQ(consulta[0].campo(QStringLiteral("consulta")), "sat");
    // The filter repeats the `IdIntegracao=11` line of the text sent, which is the receipt's id.
    // That shared number is how the consult finds the document.
    EXPECT_EQ(consulta[0].campo(QStringLiteral("filtro")), "idintegracao=11");

    // The receipt as the consult tells it: A, the key, the SAT's number and series, the date.
    EXPECT_EQ(cupom("situacao").toString(), "A");
    EXPECT_EQ(cupom("chave_acesso").toString(), r.chaveAcesso);
    EXPECT_EQ(cupom("numero_documento").toString(), r.numero_documento);
    EXPECT_EQ(cupom("serie_nfe").toString(), "900004019");
    EXPECT_EQ(cupom("data_autorizacao").toDateTime().date(), QDate::currentDate());

    // Form E: the SAT's server prints on the PDV's printer.
    const auto impressao = chamadas(QStringLiteral("imprime"));
    ASSERT_EQ(impressao.size(), 1);
    // The space in the printer's name must be percent-encoded, since a bare one would break the
    // request line.
    EXPECT_EQ(impressao[0].consulta, "ChaveNota=" + r.chaveAcesso.toLatin1()
                                         + "&Url=0&ModoImpressao=impressora&Impressora=SAT%20PRINTER%201&quantidade=1");
    // Nothing went to the company's emission server.
    EXPECT_TRUE(servidor.chamadas().isEmpty());

    // A status other than 06000 raises, wrapped; the text is stored, the receipt left as it was.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'P', txt2 = NULL WHERE id_cupom = 11"));
    // The reply is cut at the configured delimiter and its third field is the status, here 06010
    // in place of 06000. The HTTP status is still 200, so the refusal has to come from the text.
    sat.substitui(QStringLiteral("/ManagerAPIWeb/nfce/envia"), {200, "77|CFe00|06010|1999|Erro no layout", 0});
    TSAT outra(*banco, *banco, 11);
    EXPECT_EQ(mensagem([&] { outra.enviarCFESat(false, cfe, {}); }),
              "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r"
              "Problema ao Enviar CFe ao SAT: 77|CFe00|06010|1999|Erro no layout");
    EXPECT_EQ(cupom("situacao").toString(), "P");
    // `txt2` was set to NULL just before, so a value here shows the text is kept even when the SAT
    // refuses it.
    EXPECT_FALSE(cupom("txt2").isNull());
    // The SAT's error reply and a server error are raised the same way.
    sat.substitui(QStringLiteral("/ManagerAPIWeb/nfce/envia"), {500, "falhou", 0});
    // Here the HTTP status itself is the failure. The message gets the same opening as a refusal,
    // with the status code after it.
    const QString falha = mensagem([&] { outra.enviarCFESat(false, cfe, {}); });
    EXPECT_TRUE(falha.startsWith(QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\rO SAT respondeu 500")))
        << falha.toStdString();
    // The SAT's password goes in the cookie only, never into a message.
    EXPECT_FALSE(falha.contains(kSenhaSat) || falha.contains(QString::fromLatin1(platform::UrlEncode(kSenhaSat))));
}

TEST_F(CFeSATTest, ConsultFindingNothingOrAnotherStatusChangesNothing)
{
    TSAT s(*banco, *banco, 11);
    EXPECT_EQ(mensagem([&] { s.ConsultarCFeSAT(); }), "[nao encontrado] O Cupom Consultado não foi encontrado no SAT.");
    sat.substitui(QStringLiteral("/ManagerAPIWeb/nfce/consultaoffline"),
                  {200, "CFe1|p|06098|0|2023-05-09|101500|9|1|2|Em processamento|x", 0});
    // The status, again the third field, is not one that settles the receipt. The situation stays
    // empty while the number from the seventh field, 9, is still returned.
    const TRetornoManager r = s.ConsultarCFeSAT();
    EXPECT_TRUE(r.situacao.isEmpty());
    EXPECT_EQ(r.numero_documento, "9");
    // Although the reply carried a key and a number, neither the situation nor the key may be
    // written for an undecided status.
    EXPECT_EQ(cupom("situacao").toString(), "D");
    EXPECT_TRUE(cupom("chave_acesso").isNull());

    // 07000 cancels; an emission date of 2023-05-09 is the authorisation's only for A.
    sat.substitui(QStringLiteral("/ManagerAPIWeb/nfce/consultaoffline"),
                  {200, "CFe1|p|06000|0|2023-05-09|101500|9|1|2|Autorizado|x", 0});
    EXPECT_EQ(s.ConsultarCFeSAT().situacao, "A");
    // The fifth and sixth fields combined: 2023-05-09 and 101500 give 10:15:00. The date is the
    // SAT's, not the moment of the consult.
    EXPECT_EQ(cupom("data_autorizacao").toDateTime(), QDateTime(QDate(2023, 5, 9), QTime(10, 15)));
    EXPECT_EQ(cupom("numero_documento").toInt(), 9);
}

TEST_F(CFeSATTest, CancellationAtTheSat)
{
    // Leaves the receipt authorised on both sides; the key it returns is all the SAT needs to
    // cancel.
    const QString chave = autoriza();
    TSAT s(*banco, *banco, 11);
    const TRetornoManager r = s.CancelarCFESAT(chave, QStringLiteral("Cliente desistiu"));
    EXPECT_EQ(r.situacao, "C");
    // The description keeps the delimiter it was cut at, so it begins with a bar.
    EXPECT_EQ(r.descricaoRetorno, "|0000|Cupom cancelado com sucesso.");
    const auto cancela = chamadas(QStringLiteral("cancela"));
    ASSERT_EQ(cancela.size(), 1);
    // The whole body is encoded, its equals sign included, hence `%3D` between name and key.
    EXPECT_EQ(cancela[0].corpo, "chavenota%3D" + chave.toLatin1()); // the justification is not sent
    // Asks the SAT again, so the cancellation is confirmed by its own record and not just by the
    // reply.
    EXPECT_EQ(s.ConsultarCFeSAT().situacao, "C");

    // Another status: no situation and the SAT's problem text.
    sat.substitui(QStringLiteral("/ManagerAPIWeb/nfce/cancela"), {200, "5|07007|Cupom já cancelado", 0});
    // In a cancellation reply the status is the second field, 07007. The text is built as the
    // fixed sentence, the status, a colon and a space, then everything from the second bar on.
    const TRetornoManager outra = s.CancelarCFESAT(chave, {});
    EXPECT_TRUE(outra.situacao.isEmpty());
    // (the rest from the second delimiter on, the delimiter itself included)
    EXPECT_EQ(outra.descricaoRetorno.toStdString(), "\r Problema ao Cancelar CFe pelo SAT. \r07007: |Cupom já cancelado");
}

TEST_F(CFeSATTest, PrintingByFormEAndByPdf)
{
    // No receipt has this key: printing needs a key and the PDV's settings, so the constructor by
    // company and sequence is enough.
    const QString chave = QStringLiteral("CFe35261200000000000000000000000000000000000011");
    banco->execute(QStringLiteral("UPDATE tulva_pdv.pdv SET nfce_impressora = NULL WHERE id_pdv = 976"));
    TSAT semImpressora(*banco, 932, 7);
    semImpressora.ImprimirCFE(chave);
    // With no printer configured the parameter is dropped entirely, not sent empty. `value(0)`
    // yields a blank call if none was made, so the comparison fails without an out-of-range
    // access.
    EXPECT_EQ(chamadas(QStringLiteral("imprime")).value(0).consulta,
              "ChaveNota=" + chave.toLatin1() + "&Url=0&ModoImpressao=impressora&quantidade=1");

    // Another form: the PDF the SAT's server names, kept and printed here.
    sat.limpaChamadas();
    banco->execute(QStringLiteral("UPDATE tulva_pdv.pdv SET forma_impressao = 'P' WHERE id_pdv = 976"));
    // A new object after the change of form, so that it is built with the PDV's current settings.
    TSAT pdf(*banco, 932, 7);
    // In this mode the reply is the address of the PDF, which the method downloads, prints and
    // returns.
    const QString resposta = pdf.ImprimirCFE(chave);
    EXPECT_EQ(chamadas(QStringLiteral("imprime")).value(0).consulta, "ChaveNota=" + chave.toLatin1() + "&Url=1&ModoImpressao=PDF");
    EXPECT_TRUE(resposta.endsWith(QStringLiteral("/pdf/") + chave + QStringLiteral(".pdf")));
    const QStringList impressos = programas.dados("imprime_arquivo", 1);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_TRUE(impressos[0].endsWith(chave + QStringLiteral(".pdf")));
    // The file must still exist once the print program has been called, and hold a real PDF rather
    // than an error page.
    QFile arquivo(impressos[0]);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.readAll().startsWith("%PDF"));

    // An address of another server is never fetched.
    sat.substitui(QStringLiteral("/ManagerAPIWeb/nfce/imprime"), {200, "http://127.0.0.2:1/x.pdf", 0});
    EXPECT_TRUE(mensagem([&] { pdf.ImprimirCFE(chave); }).startsWith(QStringLiteral("o endereço do PDF não é do servidor do SAT")));
    // The count is still that of the first PDF, so the refusal came before anything was handed to
    // the printer.
    EXPECT_EQ(programas.dados("imprime_arquivo", 1).size(), 1);
}

TEST_F(CFeSATTest, ManagerSendLogsAndReturnsItsResult)
{
    CFeSATEdoc manager(*edoc);
    const TRetornoManager r = manager.EnviarCFeSAT(11, &fita, normal(), TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(cupom("situacao").toString(), "A");
    const QString linhas = fita.toPlainText();
    // What matters is the order of the log lines, since the user follows the send by them: start,
    // sending, the processing of the reply, its result, the end.
    EXPECT_LT(linhas.indexOf(u"Início do Envio da CFe ao SAT"), linhas.indexOf(u"Enviando arquivo..."));
    EXPECT_LT(linhas.indexOf(u"Processando retorno do SAT..."), linhas.indexOf(u"Autorizado o uso da CFe"));
    EXPECT_LT(linhas.indexOf(u"Autorizado o uso da CFe"), linhas.indexOf(u"Término do Envio da CFe ao SAT"));
    EXPECT_TRUE(servidor.chamadas().isEmpty());

    // A failure is logged and returned, not raised; the receipt stays in P for a re-send.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 12"));
    // An empty body with status 200 counts as a failure, with a text of its own, because there is
    // no field to read a status from.
    sat.substitui(QStringLiteral("/ManagerAPIWeb/nfce/envia"), {200, "", 0});
    fita.clear();
    const TRetornoManager falha = manager.EnviarCFeSAT(12, &fita, normal(), TTipoEnvioNFCe::TeCFE);
    EXPECT_EQ(falha.descricaoRetorno, "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r"
                                      "Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT");
    EXPECT_TRUE(fita.toPlainText().contains(u"Problema ao Enviar CFe ao SAT"));
    // The receipt was in D before the call, so the manager itself moved it to P, and the failure
    // did not take that back. P is the state the re-send starts from.
    EXPECT_EQ(cupom("situacao", 12).toString(), "P");

    // The SAT's checks raise before anything is logged.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.pdv SET sat_ip = NULL WHERE id_pdv = 976"));
    fita.clear();
    // The refusal reaches the caller as an exception, unlike a failed send, which comes back in
    // the result.
    EXPECT_FALSE(mensagem([&] { manager.EnviarCFeSAT(12, &fita, normal(), TTipoEnvioNFCe::TeCFE); }) == u"(none)");
    EXPECT_TRUE(fita.toPlainText().isEmpty());
}

TEST_F(CFeSATTest, ManagerResendReconcilesWithTheSat)
{
    CFeSATEdoc manager(*edoc);
    // Not at the SAT: from P back to D and sent again.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'P' WHERE id_cupom = 11"));
    // The re-send consults first. Nothing was sent yet, so the not-found answer is what allows a
    // new send. Without that consult, a receipt already at the SAT could be sent twice.
    EXPECT_TRUE(manager.ReenviarCFe(11, &fita, normal(), QStringLiteral("ana"), TTipoEnvioNFCe::TeCFE));
    EXPECT_EQ(chamadas(QStringLiteral("envia")).size(), 1);
    EXPECT_EQ(cupom("situacao").toString(), "A");

    // Authorised at the SAT while the receipt says P: brought to A, nothing sent.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'P' WHERE id_cupom = 11"));
    // Clears the calls of the first re-send, so that an empty list below means this one sent
    // nothing.
    sat.limpaChamadas();
    EXPECT_TRUE(manager.ReenviarCFe(11, &fita, normal(), QStringLiteral("ana"), TTipoEnvioNFCe::TeCFE));
    EXPECT_TRUE(chamadas(QStringLiteral("envia")).isEmpty());
    EXPECT_EQ(cupom("situacao").toString(), "A");
    EXPECT_TRUE(fita.toPlainText().contains(u"Atualização realizada!"));

    // Cancelled at the SAT: C, true.
    TSAT(*banco, *banco, 11).CancelarCFESAT(cupom("chave_acesso").toString(), {});
    // The SAT's state wins over the local one: the re-send takes over the cancellation and returns
    // true, because the receipt is settled and nothing is left to send.
    EXPECT_TRUE(manager.ReenviarCFe(11, &fita, normal(), QStringLiteral("ana"), TTipoEnvioNFCe::TeCFE));
    EXPECT_EQ(cupom("situacao").toString(), "C");

    // Another failure of the consult raises with its message.
    sat.substitui(QStringLiteral("/ManagerAPIWeb/nfce/consultaoffline"), {200, "EXCEPTION|ESat|SAT bloqueado", 0});
    // A failed consult leaves the SAT's state unknown, so it may not be taken as "not there" and
    // lead to a send. The message is the third field of the reply, and its leading space is part
    // of the text.
    EXPECT_EQ(mensagem([&] { manager.ReenviarCFe(11, &fita, normal(), {}, TTipoEnvioNFCe::TeCFE); }), " SAT bloqueado");
}

TEST_F(CFeSATTest, ManagerCancellation)
{
    CFeSATEdoc manager(*edoc);
    // The reason and the user passed here are what the confirmed case must find in the receipt at
    // the end.
    const auto cancela = [&] {
        manager.CancelarCFe(11, {}, QStringLiteral("Cliente desistiu da compra"), &fita, QStringLiteral("ana"),
                            TTipoEnvioNFCe::TeCFE);
    };
    // Not authorised: a warning, the SAT not asked.
    cancela();
    // The receipt is still in D here; only A may be cancelled.
    EXPECT_EQ(mensagens.value(0), "Atenção! Somente é permitido cancelar um CFe-SAT na situação \"Autorizada\"!");
    EXPECT_TRUE(chamadas(QStringLiteral("cancela")).isEmpty());

    // The row changes without the manager's knowledge, so the next cancellation must read the
    // situation again.
    autoriza();
    // The order of the cases counts: the first three leave the receipt in A, which the next one
    // needs, and the confirmed one comes last because it ends in C. The receipt is from about
    // 10:15, so a closing at 18:00 refuses before the SAT is asked, while one at 08:00 lets the
    // request go out. The double space in one text is the fixed sentence's space plus the one that
    // begins the SAT's message.
    const struct {
        const char* caso;
        const char* fechamento; // a cash closing of the PDV, or none
        QByteArray resposta;    // the SAT's reply, or its own
        const char* situacao;
        int pedidos;
        const char* erro;
    } casos[] = {
        {"after a closing", "2026-12-19 18:00:00", {}, "A", 0,
         "Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado."},
        {"a closing before the receipt", "2026-12-19 08:00:00", "9|07001|Cupom fora do prazo", "A", 1, nullptr},
        {"an error reply", nullptr, "EXCEPTION|ESat|SAT ocupado", "A", 1,
         "Ocorreu um erro durante o cancelamento do Cupom!  SAT ocupado"},
        {"confirmed", nullptr, {}, "C", 1, nullptr},
    };
    for (const auto& c : casos) {
        // Removes the closing of the previous case, which would otherwise still decide this one.
        banco->execute(QStringLiteral("DELETE FROM tulva_pdv.fechamento"));
        if (c.fechamento)
            banco->execute(QStringLiteral("INSERT INTO tulva_pdv.fechamento VALUES (1, 7, CAST(:d AS timestamp))"),
                           {{QStringLiteral("d"), QString::fromLatin1(c.fechamento)}});
        if (c.resposta.isEmpty()) sat.restaura(QStringLiteral("/ManagerAPIWeb/nfce/cancela"));
        else sat.substitui(QStringLiteral("/ManagerAPIWeb/nfce/cancela"), {200, c.resposta, 0});
        // Requests and messages are cleared together so that both counts belong to this case
        // alone.
        sat.limpaChamadas();
        mensagens.clear();
        cancela();
        EXPECT_EQ(cupom("situacao").toString(), QString::fromLatin1(c.situacao)) << c.caso;
        EXPECT_EQ(chamadas(QStringLiteral("cancela")).size(), c.pedidos) << c.caso;
        // `value(0)` gives an empty string when no message was shown, which is what a case without
        // an error expects. A refusal by status, 07001, is therefore silent here and appears only
        // in the log.
        EXPECT_EQ(mensagens.value(0), c.erro ? QString::fromUtf8(c.erro) : QString()) << c.caso;
        // As long as the SAT has not confirmed, the reason may not be stored, or an authorised
        // receipt would look cancelled.
        if (QByteArray(c.situacao) == "A") {
            EXPECT_TRUE(cupom("cancelamento_motivo").isNull()) << c.caso;
        }
    }
    EXPECT_EQ(cupom("cancelamento_motivo").toString(), "Cliente desistiu da compra");
    EXPECT_EQ(cupom("cancelamento_user").toString(), "ana");
    EXPECT_FALSE(cupom("cancelamento_protocolo").toString().isEmpty());
    // The log was not cleared between the cases, so it holds both the refusal of the second and
    // the confirmation of the last.
    const QString linhas = fita.toPlainText();
    EXPECT_TRUE(linhas.contains(u"Cupom fora do prazo"));
    EXPECT_TRUE(linhas.contains(u"Evento Registrado e Vinculado a CFe!"));
}
