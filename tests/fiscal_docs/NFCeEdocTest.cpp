// The receipt's public operations on real PostgreSQL against the emission server's stand-in: a
// receipt authorised, rejected, accepted in offline contingency, refused for automatic numbering,
// failing with the stand-by exception; sent as NF-e; the consult and the status; the operation
// log by origin; printing by form, preview and e-mail; the PDVs' emission type and its log; a
// company without parameters.
#include "fiscal_docs/receipts/NFCeEdoc.h"
#include "fiscal_docs/receipts/ResolucaoNFCe.h"

#include "EmissaoSupport.h"
#include "frame/Arquivos.h"
#include "frame/Sessao.h"
#include "host/ServicoEmissaoLocal.h"
#include "libraries/ConnectTestSupport.h"
#include "platform/Messages.h"
#include "platform/Settings.h"
#include "platform/XmlSchema.h"
#include "support/Programas.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QFile>
#include <QTextEdit>

#include <functional>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using namespace tulva::fiscal_docs::receipts;
using host::ServicoEmissaoLocal;

namespace {

// The access key follows the national layout: 41 state, 2612 year and month, 78393592000146 CNPJ,
// 65 model, 001 series, 000000001 number, 1 emission type, then an eight-digit code and a check
// digit. The CNPJ, month, series and number must keep agreeing with the company and receipt rows
// of the fixture below.
const QString kChave = QStringLiteral("41261278393592000146650010000000011000000017");
// The same receipt's key once issued in offline contingency (digit 35 is 9).
const QString kChaveOffline = QStringLiteral("41261278393592000146650010000000019000000017");

// One company's point of sale: its server settings, three ONLINE PDVs and one OFFLINE, a
// customer, a product and a receipt in typing with one item paid in cash.
const char* const kFixture = R"(
    INSERT INTO tulva_pdv.parametros (codigo_empresa, versao_xml, versao_xml_nfce, identificacao_ambiente_nfce,
        tipo_emissao_nfce, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha, edoc_delimitador,
        edoc_motivos_contingencia)
    VALUES (931, '4.00', '4.00', 2, 1, 'pdv', '127.0.0.1', :porta, 'g1', 's3nha', '|', :motivos);
    INSERT INTO tulva_pdv.empresa VALUES (931, 'MERCADO UM LTDA', 'MERCADO UM', '78.393.592/0001-46', 'RUA XV', '100',
        'CENTRO', '80020-310', 'CURITIBA', '4106902', 'PR', '(41) 3333-4444', '90.123.456-78', 3);
    INSERT INTO tulva_pdv.parametros_venda VALUES (931, '2');
    INSERT INTO tulva_pdv.entidade VALUES (942, '123.456.789-09', 1);
    INSERT INTO tulva_pdv.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, endereco, bairro, cidade,
        codigo_ibge_cidade, uf, cep) VALUES (951, 942, 'JOSE DA SILVA', 'F', 'RUA DAS FLORES', 'AHU', 'CURITIBA', '4106902',
        'PR', '80540-000');
    INSERT INTO tulva_pdv.natureza_operacao VALUES (5102, 'VENDA DE MERCADORIA');
    INSERT INTO tulva_pdv.pdv (id_pdv, forma_impressao, nfce_impressora, sequencial_pdv, codigo_empresa, ativo, modo_integracao)
    VALUES (971, 'E', 'EPSON 01', 1, 931, 1, 'ONLINE'), (972, 'L', NULL, 2, 931, 1, 'ONLINE'),
           (973, 'P', NULL, 3, 931, 1, 'ONLINE'), (974, 'E', NULL, 4, 931, 1, 'OFFLINE'), (975, 'E', NULL, 5, 931, 0, 'ONLINE');
    INSERT INTO tulva_pdv.produto VALUES ('P1', 'ARROZ 5KG', 'UN', '1006.30.21', NULL, '7891234567895', NULL);
    INSERT INTO tulva_pdv.forma_pagamento VALUES (981, 'DINHEIRO', '01');
    INSERT INTO tulva_pdv.nota_tecnica_vigencia VALUES ('2020.006', '1.00', 931, '65', 'P', DATE '2021-04-05'),
        ('2020.006', '1.10', 931, '65', 'P', DATE '2021-04-05');
    INSERT INTO tulva_pdv.cupom (id_cupom, codigo_empresa, id_pdv, codigo_modelo_documento, tipo_nota, chave_acesso,
        senha_chave_acesso, serie, numero_cupom, data_emissao, cpf, codigo_cliente, situacao, tipo_emissao_nfce, sequencial_pdv)
    VALUES (1, 931, 971, '65', 'NFCE', :chave, '10000000', '1', 1, TIMESTAMP '2026-12-19 10:15:00', '12345678909', 951,
            'D', 1, 1);
    INSERT INTO tulva_pdv.cupom_item (id_cupom, sequencial_ins, codigo_produto, codigo_natureza_operacao, cfop,
        quantidade, valor_unitario, valor_bruto, valor_total, valor_desconto, origem, icms_cst, icms_modalidade_bc,
        icms_base_calculo, icms_aliquota, icms_valor, pis_cst, pis_base_calculo, pis_aliquota, pis_valor, cofins_cst,
        cofins_base_calculo, cofins_aliquota, cofins_valor, valor_aproximado_tributos)
    VALUES (1, 10, 'P1', 5102, '5102', 2, 10.00, 20.00, 20.00, 0, 0, '000', 3, 20.00, 18, 3.60, '01', 20.00, 1.65, 0.33,
            '01', 20.00, 7.60, 1.52, 4.10);
    INSERT INTO tulva_pdv.cupom_recebimento VALUES (1, 1, 981, 'M', 20.00, NULL, NULL, NULL, NULL, NULL)
)";

// Runs each test on the point of sale of company 931 inside one database transaction, with a local
// emission server and a scripted message dialog. A test acts through edoc and then compares three
// records: the receipt's columns through cupom(), the requests the server received through
// chamadas(), and the texts gathered in fita and mensagens. edoc is declared after banco, so it is
// destroyed first and never outlives the connection it refers to.
class NFCeEdocTest : public ::testing::Test {
protected:
    // The order matters: the fixture needs the server's port, and setarParametrosEDocNFCe reads
    // the parameter row that the fixture inserts.
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        // The fixture rows stay uncommitted, so only this session can see them. That is why edoc
        // later receives this same connection for both of its roles.
        banco->begin();
        // The script is cut at every semicolon, also inside a quoted literal, so no fixture text
        // may contain one. The contingency reasons need semicolons and therefore travel as the
        // bound value :motivos.
        for (const QString& comando : QString::fromUtf8(kFixture).split(u';', Qt::SkipEmptyParts))
            if (!comando.trimmed().isEmpty()) {
                // Parameters are bound per statement and only where the statement names them,
                // since most of the fixture's statements take none.
                platform::Params p;
                if (comando.contains(u":porta")) p.bind(QStringLiteral("porta"), QString::number(servidor.porta()));
                if (comando.contains(u":chave")) p.bind(QStringLiteral("chave"), kChave);
                // The blanks and empty pieces are deliberate input: the raw text must reach
                // Parametros unchanged, while the combo of reasons must end up with just the two
                // real entries.
                if (comando.contains(u":motivos")) p.bind(QStringLiteral("motivos"), QStringLiteral(" Sem rede ;;Sefaz fora; ;"));
                banco->execute(comando, p);
            }
        // Dialogs are answered Ok at once and their text is kept in order, so a test can check
        // mensagens.value(0) as the first dialog shown.
        platform::Messages::setScript([this](const platform::MessageRequest& r) {
            mensagens << r.text;
            return QMessageBox::Ok;
        });
        // The first argument is the library's connection and the second the point of sale's.
        // Passing the second keeps NFCeEdoc from opening a session of its own, which could not see
        // the uncommitted rows.
        edoc = std::make_unique<NFCeEdoc>(*banco, banco.get());
        // PDV 1 is the default for the tests: print form E with a named printer. Tests that need
        // another form or origin call this again with another PDV number.
        edoc->setarParametrosEDocNFCe(931, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
        // Empties the request record after the setup, so that tests can assert exact counts and
        // emptiness from zero.
        servidor.limpaChamadas();
    }
    void TearDown() override
    {
        // The installed script captures this fixture object, so it has to be removed before the
        // object is destroyed.
        platform::Messages::setScript({});
        banco->rollback();
    }
    // Runs a new SELECT on each call, so it shows the receipt as it is now. The column name is
    // pasted into the SQL text, so pass only a literal column name.
    QVariant cupom(const char* coluna)
    {
        return banco->exec(QStringLiteral("SELECT %1 FROM tulva_pdv.cupom WHERE id_cupom = 1").arg(QString::fromLatin1(coluna)))
            .value(0, 0);
    }
    // Returns copies of the requests whose path matches exactly, in the order they arrived. The
    // list is a snapshot: requests made afterwards appear only in a new call.
    QList<ServicoEmissaoLocal::Chamada> chamadas(const QString& caminho)
    {
        QList<ServicoEmissaoLocal::Chamada> l;
        for (const auto& c : servidor.chamadas())
            if (c.caminho == caminho) l << c;
        return l;
    }
    // Builds the emission form as the screen would pass it. The reason is empty by default, which
    // suits normal emission but makes a contingency form one that EnviarNFCe refuses.
    static console::TFormaEmissao forma(int codigo, const char* descricao, const char* motivo = "")
    {
        console::TFormaEmissao f;
        f.codigo = qint16(codigo);
        f.descricao = QString::fromUtf8(descricao);
        f.MotivoContingencia = QString::fromUtf8(motivo);
        return f;
    }

    // CNPJ, group, user and password accepted by the server. They must match the company's CNPJ
    // without punctuation and the edoc_ columns of the parameter row, or loginAceito turns false.
    // As a member it already listens when SetUp asks for its port.
    ServicoEmissaoLocal servidor{{QStringLiteral("78393592000146"), QStringLiteral("g1"), QStringLiteral("pdv"), QStringLiteral("s3nha")}};
    std::unique_ptr<platform::Connection> banco;
    std::unique_ptr<NFCeEdoc> edoc;
    QStringList mensagens;
    QTextEdit fita;
};

TEST_F(NFCeEdocTest, AuthorisedReceiptStoresItsResultXmlAndLog)
{
    ASSERT_TRUE(edoc->EnviarNFCe(1, &fita, forma(1, "Normal"), TTipoEnvioNFCe::teNFCE)) << fita.toPlainText().toStdString();
    EXPECT_EQ(cupom("situacao").toString(), "A");
    EXPECT_FALSE(cupom("numero_protocolo").toString().isEmpty());
    EXPECT_FALSE(cupom("data_autorizacao").isNull());
    EXPECT_EQ(cupom("chave_acesso").toString(), kChave);

    const auto envio = chamadas(QStringLiteral("/ManagerAPIWeb/nfce/envia"));
    ASSERT_EQ(envio.size(), 1);
    EXPECT_TRUE(envio[0].loginAceito);
    const QString arquivo = envio[0].campo(QStringLiteral("arquivo"));
    EXPECT_TRUE(arquivo.startsWith(QStringLiteral("NumLote="))) << arquivo.left(40).toStdString();
    EXPECT_EQ(arquivo.section(QStringLiteral("\r\n"), 1, 1), "Formato=tx2");
    // The key's emission digit is 1 and the form's code is 1, so the text needs no line telling
    // the server to ignore the mode.
    EXPECT_FALSE(arquivo.contains(u"ignorarmodo"));
    // The receipt keeps exactly the text that was sent, byte for byte, as its own record of the
    // request.
    EXPECT_EQ(cupom("txt2").toString(), arquivo);
    const auto consulta = chamadas(QStringLiteral("/ManagerAPIWeb/nfce/consulta"));
    ASSERT_EQ(consulta.size(), 1);
    // After sending, the result is fetched with a consult by key, and this consult is what fills
    // the situation, protocol and XML checked here.
    EXPECT_EQ(consulta[0].campo(QStringLiteral("Filtro")), QStringLiteral("chave=") + kChave);
    EXPECT_EQ(consulta[0].campo(QStringLiteral("Visao")), "TspdNFCe");
    EXPECT_EQ(consulta[0].campo(QStringLiteral("Ordem")), "handle desc");

    const QString xml = cupom("xml_sefaz").toString();
    EXPECT_TRUE(xml.startsWith(u"<")) << xml.left(30).toStdString();
    EXPECT_FALSE(xml.contains(u"CDATA"));
    // schemaErrors gives an empty text for a valid document. Comparing with "" instead of testing
    // for emptiness makes a failing run print the errors themselves.
    EXPECT_EQ(platform::schemaErrors(xml, QStringLiteral("nfe-PL_009_V4/procNFe_v4.00.xsd")).toStdString(), "");
    EXPECT_TRUE(cupom("retorno_sefaz").toString().contains(kChave));

    // The memo's lines, in order; the stored log is the memo as it was before its last line.
    const QString linhas = fita.toPlainText();
    EXPECT_LT(linhas.indexOf(u"Início do Envio da NFCe a SEFAZ"), linhas.indexOf(u"Autorizado o uso da NFCe"));
    EXPECT_TRUE(linhas.trimmed().endsWith(QString(40, u'-')));
    // The log is stored as HTML, so it is loaded into a second editor and compared as plain text.
    QTextEdit guardado;
    guardado.setHtml(cupom("log_operacao_venda").toString());
    EXPECT_TRUE(guardado.toPlainText().contains(u"Término do Envio da NFCe a SEFAZ"));
    EXPECT_LT(guardado.toPlainText().size(), linhas.size());
    // Form E prints nothing here after an authorisation: the text carried the printer.
    EXPECT_TRUE(chamadas(QStringLiteral("/ManagerAPIWeb/nfce/imprime")).isEmpty());
}

TEST_F(NFCeEdocTest, RejectedReceiptIsDiscardedAndBackInTyping)
{
    ServicoEmissaoLocal::Documento rejeitado;
    rejeitado.cstat = QStringLiteral("225");
    rejeitado.motivo = QStringLiteral("Rejeicao: Falha no Schema XML");
    rejeitado.situacao = QStringLiteral("REJEITADA");
    // Sets beforehand how the server will judge the document with this key; the send itself still
    // goes through normally and only the outcome changes.
    servidor.defineResultado(kChave, rejeitado);
    EXPECT_FALSE(edoc->EnviarNFCe(1, &fita, forma(1, "Normal"), TTipoEnvioNFCe::teNFCE));
    // The receipt is in P while the server has it. It returns to D only because the discard below
    // succeeded; the second half of the test shows the same rejection ending in P when the discard
    // fails.
    EXPECT_EQ(cupom("situacao").toString(), "D");
    // The receipt's discard: its field, its lines in the memo.
    const auto descarte = chamadas(QStringLiteral("/ManagerAPIWeb/nfce/descarta"));
    ASSERT_EQ(descarte.size(), 1);
    EXPECT_EQ(descarte[0].campo(QStringLiteral("chaveNota")), kChave);
    EXPECT_TRUE(fita.toPlainText().contains(u"Descartando NFCe...")) << fita.toPlainText().toStdString();
    EXPECT_TRUE(fita.toPlainText().contains(u"Rejeicao: Falha no Schema XML"));

    // A discard the server refuses is no success: the receipt stays in P for a resolve and the
    // failure is in the memo.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1"));
    // A failure is answered with HTTP 200 and the text EXCEPTION, class and message separated by
    // the delimiter. The memo shows the class and message joined with a space.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfce/descarta"), {200, "EXCEPTION|EspdManException|Documento em uso", 0});
    // The memo only grows, so it is emptied to make sure the line found below comes from this
    // second send.
    fita.clear();
    EXPECT_FALSE(edoc->EnviarNFCe(1, &fita, forma(1, "Normal"), TTipoEnvioNFCe::teNFCE));
    EXPECT_EQ(cupom("situacao").toString(), "P");
    EXPECT_TRUE(fita.toPlainText().contains(u"Problemas ao descartar no Manager e-Doc! EspdManException Documento em uso"))
        << fita.toPlainText().toStdString();
}

// The batch number is written whole, also past a million, for either kind of receipt.
TEST_F(NFCeEdocTest, TheBatchNumberIsWrittenWholePastAMillion)
{
    // The two kinds of document draw from separate sequences and go to separate addresses, so each
    // needs its own row here.
    const struct {
        TTipoEnvioNFCe tipo;
        const char* sequencia;
        const char* envia;
    } casos[] = {{TTipoEnvioNFCe::teNFCE, "tulva_pdv.sq_numero_lote_nfce", "/ManagerAPIWeb/nfce/envia"},
                 {TTipoEnvioNFCe::TeNFE, "tulva_pdv.sq_numero_lote_nfe", "/ManagerAPIWeb/nfe/envia"}};
    for (const auto& c : casos) {
        // The previous case leaves the receipt out of typing, and EnviarNFCe refuses anything but
        // D.
        banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1"));
        // With two arguments setval marks the value as used, so the next number is 1234566 + 1 =
        // 1234567. Seven digits matter because Qt's default formatting of a double keeps six and
        // would write 1.23457e+06. PostgreSQL does not undo setval on rollback, so the sequence
        // stays advanced after the test.
        banco->execute(QStringLiteral("SELECT setval(CAST(:s AS regclass), 1234566)"), {{QStringLiteral("s"), QString::fromLatin1(c.sequencia)}});
        servidor.limpaChamadas();
        // The return value is left aside on purpose: this test is about the first line of the text
        // sent, whatever the outcome.
        edoc->EnviarNFCe(1, &fita, forma(1, "Normal"), c.tipo);
        const auto envio = chamadas(QString::fromLatin1(c.envia));
        ASSERT_EQ(envio.size(), 1) << c.envia;
        EXPECT_EQ(envio[0].campo(QStringLiteral("arquivo")).section(QStringLiteral("\r\n"), 0, 0), "NumLote=1234567") << c.envia;
    }
}

TEST_F(NFCeEdocTest, EachResultReachesTheReceipt)
{
    // One server outcome and what must follow: the receipt's final letter, the result of
    // EnviarNFCe and the number of discards. A denial counts as a finished send, so it returns
    // true although nothing was authorised.
    struct Caso {
        const char* situacao;
        const char* motivo;
        const char* letra;
        bool resultado;
        int descartes;
    };
    // A rejection normally leads to a discard and D, but one for duplicity means the server side
    // may already hold the document. It therefore stays in P without a discard, as the second row
    // checks.
    const Caso casos[] = {
        {"DENEGADA", "Uso Denegado", "G", true, 0},
        {"REJEITADA", "Rejeicao: Duplicidade de NF-e", "P", false, 0}, // the reason overrides the word
        {"CANCELADA", "Cancelada", "P", false, 0},                      // C is left alone: still in P
        {"RECEBIDA", "Lote recebido", "D", false, 0},
    };
    for (const Caso& c : casos) {
        // Each case starts from typing and without a protocol, so nothing written by the case
        // before can satisfy the checks.
        banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'D', numero_protocolo = NULL WHERE id_cupom = 1"));
        ServicoEmissaoLocal::Documento resultado;
        resultado.protocolo = QStringLiteral("141000000000077");
        resultado.cstat = QStringLiteral("301");
        resultado.motivo = QString::fromUtf8(c.motivo);
        resultado.situacao = QString::fromUtf8(c.situacao);
        servidor.defineResultado(kChave, resultado);
        servidor.limpaChamadas();
        EXPECT_EQ(edoc->EnviarNFCe(1, &fita, forma(1, "Normal"), TTipoEnvioNFCe::teNFCE), c.resultado) << c.situacao;
        EXPECT_EQ(cupom("situacao").toString(), QString::fromLatin1(c.letra)) << c.situacao;
        EXPECT_EQ(chamadas(QStringLiteral("/ManagerAPIWeb/nfce/descarta")).size(), c.descartes) << c.situacao;
    }
    // The denial kept the protocol of the authorisation writer it runs after.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1"));
    ServicoEmissaoLocal::Documento denegado;
    denegado.protocolo = QStringLiteral("141000000000078");
    denegado.situacao = QStringLiteral("DENEGADA");
    denegado.motivo = QStringLiteral("Uso Denegado");
    servidor.defineResultado(kChave, denegado);
    edoc->EnviarNFCe(1, &fita, forma(1, "Normal"), TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(cupom("numero_protocolo").toString(), "141000000000078");
}

TEST_F(NFCeEdocTest, OfflineContingencyAcceptedAndKeyOfAnotherMode)
{
    // A receipt once issued offline (digit 9) sent in normal mode says so to the server.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET chave_acesso = :c WHERE id_cupom = 1"),
                   {{QStringLiteral("c"), kChaveOffline}});
    ServicoEmissaoLocal::Documento registrado;
    registrado.cstat = QStringLiteral("100");
    registrado.motivo = QStringLiteral("Registrada em contingencia");
    registrado.situacao = QStringLiteral("REGISTRADA");
    servidor.defineResultado(kChaveOffline, registrado);
    // The form's code is 5 while the key carries 9 in its emission digit. The two differ, so the
    // text ends with ignorarmodo=true. REGISTRADA counts as accepted and returns true.
    EXPECT_TRUE(edoc->EnviarNFCe(1, &fita, forma(5, "OFFLINE", "Sem rede"), TTipoEnvioNFCe::teNFCE))
        << fita.toPlainText().toStdString();
    const auto envio = chamadas(QStringLiteral("/ManagerAPIWeb/nfce/envia"));
    ASSERT_EQ(envio.size(), 1);
    EXPECT_TRUE(envio[0].campo(QStringLiteral("arquivo")).endsWith(u"\r\nignorarmodo=true"));
    // The receipt takes the code of the form used for the send, 5, and not the 9 that its key
    // carries.
    EXPECT_EQ(cupom("tipo_emissao_nfce").toInt(), 5);
    EXPECT_TRUE(fita.toPlainText().contains(u"NFCe emitida em Contingência OFFLINE"));

    // The same key sent in offline mode carries no such line; a contingency without reason is refused.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1"));
    servidor.limpaChamadas();
    // Code 9 without a reason stops before any request. It is the first dialog of the test, so
    // index 0 below also shows that the accepted contingency raised none.
    EXPECT_FALSE(edoc->EnviarNFCe(1, &fita, forma(9, "OFFLINE"), TTipoEnvioNFCe::teNFCE));
    EXPECT_TRUE(servidor.chamadas().isEmpty());
    EXPECT_EQ(mensagens.value(0), QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
    // Now the form's code and the key's digit are both 9, and the mode line must be absent from
    // the text.
    EXPECT_TRUE(edoc->EnviarNFCe(1, &fita, forma(9, "OFFLINE", "Sem rede"), TTipoEnvioNFCe::teNFCE));
    EXPECT_FALSE(chamadas(QStringLiteral("/ManagerAPIWeb/nfce/envia")).value(0).campo(QStringLiteral("arquivo")).contains(u"ignorarmodo"));
}

TEST_F(NFCeEdocTest, RefusalsAndFailuresLeaveTheReceiptAsTheySay)
{
    // Not in typing: a warning, nothing sent.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'P' WHERE id_cupom = 1"));
    // The situation is checked before anything else happens, so the refusal is a dialog and the
    // server receives no request of any kind.
    EXPECT_FALSE(edoc->EnviarNFCe(1, &fita, forma(1, "Normal"), TTipoEnvioNFCe::teNFCE));
    EXPECT_TRUE(mensagens.value(0).startsWith(QStringLiteral("Atenção! Somente é permitido enviar NFCe em Digitação!")));
    EXPECT_TRUE(servidor.chamadas().isEmpty());

    // Automatic numbering: refused before the receipt moves.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1"));
    // With automatic numbering the server would choose the number itself, while the receipt
    // already has its number and key. The send must notice this before the receipt leaves D.
    servidor.setNumeroAutomatico(QStringLiteral("nfce"), true);
    EXPECT_FALSE(edoc->EnviarNFCe(1, &fita, forma(1, "Normal"), TTipoEnvioNFCe::teNFCE));
    EXPECT_EQ(cupom("situacao").toString(), "D");
    EXPECT_TRUE(chamadas(QStringLiteral("/ManagerAPIWeb/nfce/envia")).isEmpty());
    EXPECT_TRUE(fita.toPlainText().contains(u"O ducumento NFC-e está com numeração"));
    // Only the stand-by exception raises this flag; a refusal for numbering must not look like one
    // to the caller.
    EXPECT_FALSE(edoc->exceptionStandBy());
    servidor.setNumeroAutomatico(QStringLiteral("nfce"), false);

    // The stand-by exception: the server took nothing, so its consult finds nothing and the
    // receipt is back in typing; the caller reads the flag.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfce/envia"),
                       {200, QByteArray("EXCEPTION|EspdManNFCeStandByException|Servidor em espera")});
    fita.clear();
    EXPECT_FALSE(edoc->EnviarNFCe(1, &fita, forma(1, "Normal"), TTipoEnvioNFCe::teNFCE));
    EXPECT_TRUE(edoc->exceptionStandBy());
    EXPECT_EQ(cupom("situacao").toString(), "D");
    // Counts the requests since the start of the test: the two refused sends added none, and the
    // failed one was not repeated automatically.
    EXPECT_EQ(chamadas(QStringLiteral("/ManagerAPIWeb/nfce/envia")).size(), 1);
    EXPECT_TRUE(fita.toPlainText().contains(u"EspdManNFCeStandByException"));
    // The closing line is written also when the send fails, so the memo always shows where an
    // attempt ended.
    EXPECT_TRUE(fita.toPlainText().contains(u"Término do Envio da NFCe a SEFAZ"));
}

TEST_F(NFCeEdocTest, ReceiptSentAsNFe)
{
    // The same receipt goes through the NF-e addresses and view from sending to consulting; no
    // request may fall back to the NFC-e ones.
    ASSERT_TRUE(edoc->EnviarNFCe(1, &fita, forma(1, "Normal"), TTipoEnvioNFCe::TeNFE)) << fita.toPlainText().toStdString();
    EXPECT_EQ(cupom("situacao").toString(), "A");
    EXPECT_EQ(chamadas(QStringLiteral("/ManagerAPIWeb/nfe/envia")).size(), 1);
    EXPECT_TRUE(chamadas(QStringLiteral("/ManagerAPIWeb/nfce/envia")).isEmpty());
    EXPECT_EQ(chamadas(QStringLiteral("/ManagerAPIWeb/nfe/consulta")).value(0).campo(QStringLiteral("Visao")), "TspdNFe");
    EXPECT_TRUE(fita.toPlainText().contains(u"Autorizado o uso da NFe"));

    // The key is read back from the receipt instead of assuming kChave, so that the rejection
    // below is set for whatever key the receipt now holds.
    const QString chave = cupom("chave_acesso").toString();
    ServicoEmissaoLocal::Documento rejeitado;
    rejeitado.cstat = QStringLiteral("539");
    rejeitado.motivo = QStringLiteral("Rejeicao: chave diferente");
    rejeitado.situacao = QStringLiteral("REJEITADA");
    servidor.defineResultado(chave, rejeitado);
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1"));
    servidor.limpaChamadas();
    fita.clear();
    EXPECT_FALSE(edoc->EnviarNFCe(1, &fita, forma(1, "Normal"), TTipoEnvioNFCe::TeNFE));
    EXPECT_EQ(cupom("situacao").toString(), "D");
    // A receipt sent as NF-e is discarded as an NF-e.
    const auto descarte = chamadas(QStringLiteral("/ManagerAPIWeb/nfe/descarta"));
    ASSERT_EQ(descarte.size(), 1);
    EXPECT_EQ(descarte[0].campo(QStringLiteral("chaveNota")), chave);
    EXPECT_TRUE(chamadas(QStringLiteral("/ManagerAPIWeb/nfce/descarta")).isEmpty());
    EXPECT_TRUE(fita.toPlainText().contains(u"Descartando NFe...")) << fita.toPlainText().toStdString();
}

TEST_F(NFCeEdocTest, ConsultAndStatusChangeNothing)
{
    ASSERT_TRUE(edoc->EnviarNFCe(1, &fita, forma(1, "Normal"), TTipoEnvioNFCe::teNFCE));
    // The receipt is put back in P by hand although the server has it authorised. A consult that
    // wrote its result would turn it into A, so P afterwards proves that it only reads.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'P' WHERE id_cupom = 1"));
    servidor.limpaChamadas();
    QTextEdit outra;
    // The result comes back only in the returned structure: the letter, the server's reason and
    // the situation in words. The memo passed in receives the progress lines.
    const TRetornoManager r = edoc->ConsultarNFCe(1, kChave, &outra, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso da NFCe");
    EXPECT_EQ(r.descricaoSituacao, "Autorizada");
    EXPECT_EQ(cupom("situacao").toString(), "P");
    EXPECT_EQ(chamadas(QStringLiteral("/ManagerAPIWeb/nfce/consulta")).value(0).campo(QStringLiteral("limite")), "1");
    EXPECT_TRUE(outra.toPlainText().contains(u"Término da Consulta."));

    servidor.setModo(QStringLiteral("nfce"), QStringLiteral("FSDA"));
    const TStatusNFCe s = edoc->ConsultarStatusNFCe(&outra);
    // Modo does not use the emission codes of the form: the server is in FSDA, which
    // SetarModoManagerNFCe sets for code 5, and the status gives 1.
    EXPECT_EQ(s.Modo, 1);
    EXPECT_EQ(s.Ambiente, QStringLiteral("2 - Homologação"));
    EXPECT_EQ(s.SitSefaz, QStringLiteral("107 - Serviço em Operação"));
    EXPECT_TRUE(edoc->verificarManagerAtivoNFCe());
}

TEST_F(NFCeEdocTest, OperationLogByOrigin)
{
    // The PDV stores every line; with no memo the occurrence goes to LOG_OPERACAO_ENVIO.
    fita.setPlainText(QStringLiteral("primeira"));
    edoc->RegistrarLogNFCe(QStringLiteral("segunda"), &fita, 1);
    QTextEdit lido;
    lido.setHtml(cupom("log_operacao_venda").toString());
    // With the PDV as origin the memo is stored first and the line added afterwards. After this
    // call the database holds "primeira" while the memo already shows "segunda", so the stored log
    // is always one line behind.
    EXPECT_EQ(lido.toPlainText(), "primeira");
    EXPECT_EQ(fita.toPlainText(), "primeira\n   segunda");
    edoc->RegistrarLogNFCe(QStringLiteral("sem fita"), nullptr, 1);
    EXPECT_EQ(cupom("log_operacao_envio").toString(), "sem fita");

    // The manager stores only on "Gravar", after what the receipt already held; id 0 touches nothing.
    edoc->setarParametrosEDocNFCe(931, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oeGerenciadoreDOC);
    QTextEdit gerente;
    gerente.setPlainText(QStringLiteral("do gerente"));
    edoc->RegistrarLogNFCe(QStringLiteral("linha"), &gerente, 1);
    lido.setHtml(cupom("log_operacao_venda").toString());
    EXPECT_EQ(lido.toPlainText(), "primeira");
    // "Gravar" is a command and not a text: it stores the gathered memo after the existing log and
    // must not show up as a line itself.
    edoc->RegistrarLogNFCe(QStringLiteral("Gravar"), &gerente, 1);
    lido.setHtml(cupom("log_operacao_venda").toString());
    EXPECT_TRUE(lido.toPlainText().startsWith(u"primeira"));
    EXPECT_TRUE(lido.toPlainText().contains(u"do gerente\n   linha"));
    EXPECT_FALSE(gerente.toPlainText().contains(u"Gravar"));
    // Marker values replace both logs, so that any write made for id 0, with or without a memo,
    // would be noticed.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET log_operacao_venda = 'x', log_operacao_envio = 'y'"));
    edoc->setarParametrosEDocNFCe(931, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
    edoc->RegistrarLogNFCe(QStringLiteral("solta"), &fita, 0);
    edoc->RegistrarLogNFCe(QStringLiteral("solta"), nullptr, 0);
    EXPECT_EQ(cupom("log_operacao_venda").toString(), "x");
    EXPECT_EQ(cupom("log_operacao_envio").toString(), "y");
}

TEST_F(NFCeEdocTest, PrintingByFormPreviewAndEmail)
{
    // Takes the place of the external programs that print and open files and records their
    // arguments, so it has to exist before the first print.
    test::Programas programas;
    // Form E: the reprint asks the server to print on the PDV's printer.
    edoc->ImprimirNFCe(kChave, &fita);
    auto imprime = chamadas(QStringLiteral("/ManagerAPIWeb/nfce/imprime"));
    ASSERT_EQ(imprime.size(), 1);
    EXPECT_EQ(imprime[0].campo(QStringLiteral("Impressora")), "EPSON 01");
    EXPECT_EQ(imprime[0].campo(QStringLiteral("TextoLivre")), "SEGUNDA VIA");
    EXPECT_EQ(imprime[0].campo(QStringLiteral("ModoImpressao")), "impressora");

    // Form L: the PDF fetched from the server and printed here.
    edoc->setarParametrosEDocNFCe(931, TTipoConexao::tcDBE, 2, TOrigemEnvio_Log::oePDV);
    servidor.limpaChamadas();
    // The last argument tells a first print, I, from a reprint, R. PDV 2 has form L, so the file
    // is printed on this machine and not by the server.
    edoc->ImprimirNFe_NFCeManagerEdoc(1, kChave, TTipoEnvioNFCe::teNFCE, QStringLiteral("I"));
    const QStringList impressos = programas.dados("imprime_arquivo", 1);
    ASSERT_EQ(impressos.size(), 1);
    EXPECT_TRUE(impressos[0].contains(kChave + ".pdf")) << impressos[0].toStdString(); // opens as what it is
    // With url=1 the server answers with the address of the PDF instead of printing; the file is
    // then fetched in a second request.
    EXPECT_EQ(chamadas(QStringLiteral("/ManagerAPIWeb/nfce/imprime")).value(0).campo(QStringLiteral("url")), "1");

    // A document address on another host is refused and nothing is printed.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfce/imprime"), {200, QByteArray("http://198.51.100.7/malicioso.pdf")});
    EXPECT_THROW(edoc->ImprimirNFe_NFCeManagerEdoc(1, kChave, TTipoEnvioNFCe::teNFCE, QStringLiteral("R")), platform::Error);
    // The one print is the earlier, successful one. The count stays at 1 through both refusals
    // below.
    EXPECT_EQ(programas.dados("imprime_arquivo", 1).size(), 1);
    EXPECT_TRUE(chamadas(QStringLiteral("/malicioso.pdf")).isEmpty());
    // Brings back the normal answer, since the next step needs a proper address in order to reach
    // the faulty file behind it.
    servidor.restaura(QStringLiteral("/ManagerAPIWeb/nfce/imprime"));

    // An answer that is no PDF (the server's error page) is an error the caller sees: nothing is
    // kept and nothing printed.
    const QString outra = QStringLiteral("41261278393592000146650010000000021000000025");
    servidor.substitui(QStringLiteral("/pdf/") + outra + QStringLiteral(".pdf"), {200, QByteArray("<html>Erro 500</html>")});
    try {
        edoc->ImprimirNFe_NFCeManagerEdoc(1, outra, TTipoEnvioNFCe::teNFCE, QStringLiteral("R"));
        ADD_FAILURE() << "a page that is no PDF was printed";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("o arquivo recebido não é um PDF"));
    }
    // The file was really requested once, so the error comes from looking at its content and not
    // from an earlier refusal.
    EXPECT_EQ(chamadas(QStringLiteral("/pdf/") + outra + QStringLiteral(".pdf")).size(), 1);
    EXPECT_FALSE(QFile::exists(frame::PastaPrivadaUsuario() + QStringLiteral("/") + outra + QStringLiteral(".pdf")));
    EXPECT_EQ(programas.dados("imprime_arquivo", 1).size(), 1);

    // Form P: the reprint goes to the print manager, a first print to nothing.
    edoc->setarParametrosEDocNFCe(931, TTipoConexao::tcDBE, 3, TOrigemEnvio_Log::oePDV);
    servidor.limpaChamadas();
    // A first print on form P gives an empty text and makes no request. Only the reprint contacts
    // the print manager, and then its answer is returned.
    EXPECT_EQ(edoc->ImprimirNFe_NFCeManagerEdoc(1, kChave, TTipoEnvioNFCe::teNFCE, QStringLiteral("I")), "");
    EXPECT_TRUE(servidor.chamadas().isEmpty());
    EXPECT_FALSE(edoc->ImprimirNFe_NFCeManagerEdoc(1, kChave, TTipoEnvioNFCe::teNFCE, QStringLiteral("R")).isEmpty());
    const auto gerenciador = chamadas(QStringLiteral("/ManagerAPIWeb/printmanager"));
    ASSERT_EQ(gerenciador.size(), 1);
    EXPECT_EQ(gerenciador[0].campo(QStringLiteral("chave")), kChave);
    EXPECT_EQ(gerenciador[0].campo(QStringLiteral("Visao")), "TspdNFCe");
    EXPECT_EQ(gerenciador[0].campo(QStringLiteral("cnpj")), "78393592000146");
    EXPECT_EQ(gerenciador[0].campo(QStringLiteral("grupo")), "g1");

    // Preview: the NF-e PDF opened.
    edoc->PreviewNFCe(kChave, &fita);
    const QStringList abertos = programas.dados("abre_arquivo", 1);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].contains(kChave)) << abertos[0].toStdString();
    EXPECT_EQ(chamadas(QStringLiteral("/ManagerAPIWeb/nfe/imprime")).value(0).campo(QStringLiteral("ModoImpressao")), "PDF");

    // E-mail: nothing for no address; else the fields and the log.
    servidor.limpaChamadas();
    edoc->EnviarEmailNFCe(1, QString(), kChave, &fita, TTipoEnvioNFCe::teNFCE);
    EXPECT_TRUE(servidor.chamadas().isEmpty());
    edoc->EnviarEmailNFCe(1, QStringLiteral("jose@example.com"), kChave, &fita, TTipoEnvioNFCe::teNFCE);
    const auto email = chamadas(QStringLiteral("/ManagerAPIWeb/nfce/email"));
    ASSERT_EQ(email.size(), 1);
    EXPECT_EQ(email[0].campo(QStringLiteral("EmailDestinatario")), "jose@example.com");
    EXPECT_EQ(email[0].campo(QStringLiteral("ChaveNota")), kChave);
    EXPECT_TRUE(fita.toPlainText().contains(u"E-mail enviado para: jose@example.com"));
}

TEST_F(NFCeEdocTest, ServerModeReasonsAndPdvEmissionType)
{
    // Form code on the left, value expected in the modo parameter on the right. Codes 9 and 5 have
    // a mode of their own, while 4 must send the parameter empty rather than leave it out.
    const std::pair<const char*, const char*> modos[] = {{"9", "10"}, {"5", "FSDA"}, {"4", ""}};
    for (const auto& [tipo, modo] : modos) {
        servidor.limpaChamadas();
        edoc->SetarModoManagerNFCe(QString::fromLatin1(tipo));
        const auto c = chamadas(QStringLiteral("/ManagerAPIWeb/nfce/modo"));
        ASSERT_EQ(c.size(), 1) << tipo;
        EXPECT_EQ(c[0].consulta, QByteArray("modo=") + modo) << tipo;
    }
    EXPECT_TRUE(edoc->ConsultaFormaEmissaoNFCE().contains(u"NumeroAutomatico=0"));

    QComboBox combo;
    // An entry from before the load, which must be gone afterwards: loading replaces the list
    // instead of adding to it.
    combo.addItem(QStringLiteral("velho"));
    edoc->CarregarMotivosContingenciaNFCe(&combo);
    // The configured text " Sem rede ;;Sefaz fora; ;" splits into five pieces, of which two are
    // empty and one is blank. Trimming and dropping those leaves the two entries checked here.
    ASSERT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "Sem rede");
    EXPECT_EQ(combo.itemText(1), "Sefaz fora");
    // Nothing is preselected, so the operator has to choose a reason; an unnoticed default would
    // end up as the justification of the contingency.
    EXPECT_EQ(combo.currentIndex(), -1);

    edoc->AtualizarTipoEmissaoPDVs(QStringLiteral("9"), TTipoConexao::tcDBE, 931, QStringLiteral("Queda do link"),
                                   QDateTime(QDate(2026, 12, 19), QTime(14, 30)));
    const auto pdvs = banco->exec(QStringLiteral("SELECT sequencial_pdv, tipo_emissao, contingencia_data, contingencia_motivo "
                                                 "FROM tulva_pdv.pdv WHERE codigo_empresa = 931 ORDER BY sequencial_pdv"));
    // Rows come ordered by sequential number: 0 to 3 are the active PDVs, including the OFFLINE
    // one, and row 4 is the inactive one.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pdvs.value(i, 1).toInt(), 9) << i;
        EXPECT_EQ(pdvs.value(i, 2).toDateTime(), QDateTime(QDate(2026, 12, 19), QTime(14, 30))) << i;
        EXPECT_EQ(pdvs.value(i, 3).toString(), "Queda do link") << i;
    }
    EXPECT_TRUE(pdvs.isNull(4, 1)); // the inactive PDV
    // Leaving contingency passes an invalid date, which must reach the column as NULL and not as
    // some default date.
    edoc->AtualizarTipoEmissaoPDVs(QStringLiteral("1"), TTipoConexao::tcBDE, 931, QString(), QDateTime());
    EXPECT_TRUE(banco->exec(QStringLiteral("SELECT contingencia_data FROM tulva_pdv.pdv WHERE sequencial_pdv = 1")).isNull(0, 0));

    edoc->InserirLogTipoEmissao(2, 9, 77, 931, QStringLiteral("Queda do link"), QStringLiteral("OPERADOR"),
                                QStringLiteral("OFFLINE"), TTipoConexao::tcDBE);
    const auto log = banco->exec(QStringLiteral("SELECT sequencial_pdv, motivo, tipo_emissao, usuario, id_usuario, "
                                                "contingencia_forma, id_pdv_log_tipo_emissao FROM tulva_pdv.pdv_log_tipo_emissao "
                                                "ORDER BY sequencial_pdv"));
    // The log covers fewer PDVs than the update before it: the OFFLINE PDV 4 had its type changed
    // but receives no log row.
    ASSERT_EQ(log.rowCount(), 3); // the three active ONLINE PDVs
    // The change was made at PDV 2. Its own row holds the plain reason, while the rows of PDVs 1
    // and 3 also say which PDV caused the change.
    EXPECT_EQ(log.value(0, 1).toString(), QStringLiteral("Tipo Emissão Alterado pelo PDV:  2 Motivo: Queda do link"));
    EXPECT_EQ(log.value(1, 1).toString(), "Queda do link");
    EXPECT_EQ(log.value(2, 1).toString(), log.value(0, 1).toString());
    EXPECT_EQ(log.value(1, 3).toString(), "OPERADOR");
    EXPECT_EQ(log.value(1, 4).toInt(), 77);
    EXPECT_EQ(log.value(1, 5).toString(), "OFFLINE");
    EXPECT_NE(log.value(0, 6), log.value(1, 6)); // a new key each row
}

TEST_F(NFCeEdocTest, CompanyWithoutParametersIsRefusedWithoutRequest)
{
    // The failed call leaves the object without usable parameters. What follows checks that it
    // does not go on with those of company 931 loaded by SetUp.
    EXPECT_THROW(edoc->setarParametrosEDocNFCe(999, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oePDV), platform::Error);
    EXPECT_THROW(edoc->ConsultarStatusNFCe(&fita), platform::Error);
    // Unlike the status consult, the send does not let the exception out: it returns false, and
    // the receipt must still be in D.
    EXPECT_FALSE(edoc->EnviarNFCe(1, &fita, forma(1, "Normal"), TTipoEnvioNFCe::teNFCE));
    EXPECT_TRUE(servidor.chamadas().isEmpty());
    EXPECT_EQ(cupom("situacao").toString(), "D");

    // The checks in order, each value trimmed.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.parametros SET edoc_grupo = '  ', edoc_senha = NULL"));
    // Group and password are both missing, the group as blanks only. The message names the group,
    // which fixes the order of the checks and shows that blanks count as not configured.
    try {
        edoc->setarParametrosEDocNFCe(931, TTipoConexao::tcDBE, 0, TOrigemEnvio_Log::oePDV);
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Atenção! Grupo não configurado!"));
    }
    // The library's connection reads the NF-e parameters: none for this company either.
    EXPECT_THROW(edoc->setarParametrosEDocNFCe(931, TTipoConexao::tcBDE, 0, TOrigemEnvio_Log::oePDV), platform::Error);
    EXPECT_TRUE(servidor.chamadas().isEmpty());
}

// What the point of sale's parameter row holds for the text, printing, cancellation and
// inutilization, with the PDV's contingency defaults.
TEST_F(NFCeEdocTest, TheParameterRowWithTheContingencyDefaults)
{
    const NFCeEdoc::Parametros& p = edoc->parametros();
    // The company row holds 78.393.592/0001-46; the parameters keep only the digits, the form that
    // the requests to the server carry.
    EXPECT_EQ(p.cnpj, "78393592000146");
    EXPECT_EQ(p.grupo, "g1");
    EXPECT_EQ(p.usuario, "pdv");
    EXPECT_EQ(p.delimitador, "|");
    EXPECT_EQ(p.versaoXml, "4.00");
    EXPECT_EQ(p.versaoXmlNfce, "4.00");
    EXPECT_EQ(p.serieNfe, "2");
    EXPECT_EQ(p.formaImpressao, "E");
    EXPECT_EQ(p.impressora, "EPSON 01");
    // The reasons are kept raw here. Splitting and trimming belong to
    // CarregarMotivosContingenciaNFCe.
    EXPECT_EQ(p.motivosContingencia, " Sem rede ;;Sefaz fora; ;");

    // A contingency type that is null or 0 becomes 9, and a reason that is null or blank becomes
    // the fixed automatic text. Values that are really filled in, such as 5 with its reason, pass
    // unchanged.
    const struct {
        const char* tipo;   // the PDV's TIPO_EMISSAO_CONTINGENCIA
        const char* motivo; // its CONTINGENCIA_MOTIVO
        int tipoLido;
        const char* motivoLido;
    } casos[] = {
        {nullptr, nullptr, 9, "Contingência OFFLINE configurada automaticamente pelo sistema"},
        {"0", "  ", 9, "Contingência OFFLINE configurada automaticamente pelo sistema"},
        {"5", "Queda do link", 5, "Queda do link"},
    };
    for (const auto& c : casos) {
        // A null variant of string type stands for SQL NULL, and the CAST turns either the null or
        // the text into the numeric column's type.
        banco->execute(QStringLiteral("UPDATE tulva_pdv.pdv SET tipo_emissao_contingencia = CAST(:t AS numeric), "
                                      "contingencia_motivo = :m, contingencia_forma = 'OFFLINE', serie_nota = '7' "
                                      "WHERE sequencial_pdv = 1 AND codigo_empresa = 931"),
                       {{QStringLiteral("t"), c.tipo ? QVariant(QString::fromLatin1(c.tipo)) : QVariant(QMetaType(QMetaType::QString))},
                        {QStringLiteral("m"), c.motivo ? QVariant(QString::fromUtf8(c.motivo)) : QVariant(QMetaType(QMetaType::QString))}});
        banco->execute(QStringLiteral("UPDATE tulva_pdv.parametros SET edoc_serie_scan = '900', impressoras_edoc = 'A;B' "
                                      "WHERE codigo_empresa = 931"));
        // The parameters are read only by this call, so after changing the rows it must be
        // repeated before parametros() shows the new values.
        edoc->setarParametrosEDocNFCe(931, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
        EXPECT_EQ(edoc->parametros().tipoEmissaoContingencia, c.tipoLido) << (c.tipo ? c.tipo : "null");
        EXPECT_EQ(edoc->parametros().contingenciaMotivo, QString::fromUtf8(c.motivoLido)) << (c.tipo ? c.tipo : "null");
        EXPECT_EQ(edoc->parametros().contingenciaForma, "OFFLINE");
        EXPECT_EQ(edoc->parametros().serieNota, "7");
        EXPECT_EQ(edoc->parametros().serieScan, "900");
        EXPECT_EQ(edoc->parametros().impressorasEdoc, "A;B");
    }
    EXPECT_TRUE(edoc->ServerDate().isValid());
    EXPECT_TRUE(servidor.chamadas().isEmpty());
}

TEST_F(NFCeEdocTest, TheLibraryConnectionReadsTheNFeParameters)
{
    // The library's connection: TULVA_NFE.PARAMETROS of company 1, its own server and login.
    test::Semeia(*banco, "empresa");
    // A second server with its own login runs beside the fixture's one. The request counts of the
    // two then show which of them the client is really talking to.
    ServicoEmissaoLocal nfe{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"), QStringLiteral("fat"), QStringLiteral("x")}};
    test::ParametrosEmissao(*banco, nfe.porta(), QStringLiteral("grupo 1"), QStringLiteral("fat"), QStringLiteral("x"));
    edoc->setarParametrosEDocNFCe(1, TTipoConexao::tcBDE, 0, TOrigemEnvio_Log::oeGerenciadoreDOC);
    EXPECT_EQ(edoc->cliente().ServerURL(), nfe.url());
    edoc->ConsultarStatusNFCe(&fita);
    // Exactly one request, accepted with the second login and none at the first server: address
    // and credentials must have changed together.
    ASSERT_EQ(nfe.chamadas().size(), 1);
    EXPECT_TRUE(nfe.chamadas()[0].loginAceito);
    EXPECT_TRUE(servidor.chamadas().isEmpty());
    // Back to the point of sale's: the other server again.
    edoc->setarParametrosEDocNFCe(931, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
    EXPECT_TRUE(edoc->verificarManagerAtivoNFCe());
    EXPECT_EQ(servidor.chamadas().size(), 1);
    EXPECT_EQ(nfe.chamadas().size(), 1);
}


// Uses no fixture because the object must be built without a point-of-sale connection; one handed
// over, as SetUp does, would hide the opening tested here.
TEST(NFCeEdocConexao, WithoutAPointOfSaleConnectionItOpensOneFromTheCollectionSettingsOnFirstUse)
{
    // A login used only by this test, so every session counted under its name belongs to the
    // object under test. Being declared first it is also destroyed last, after edoc has gone.
    test::ScratchLogin login(true);
    test::ScopedSettings configuracao("[database]\nrole_password=" +
                                      platform::setting(QStringLiteral("database/role_password")).toUtf8() +
                                      "\n[cobranca]\nservidor=" + test::ScratchLogin::server().toUtf8() +
                                      "\nusuario=" + login.name().toUtf8() + "\nsenha=" + login.password().toUtf8() + "\n");
    auto biblioteca = test::TestDatabase::instance().connect();
    auto admin = test::TestDatabase::instance().connectAdmin();
    // Counts through the administrator's connection, so the count itself opens no session under
    // the login being watched.
    const auto sessoes = [&] {
        return admin->scalar(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = :u"),
                             {{QStringLiteral("u"), login.name()}})
            .toInt();
    };
    NFCeEdoc edoc(*biblioteca);
    EXPECT_EQ(sessoes(), 0); // nothing opened before the first use
    const double primeiro = edoc.GerarNFCeNumeroLote(TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(sessoes(), 1);
    // Kept for the object's life: the next use is on the same session.
    EXPECT_EQ(edoc.GerarNFCeNumeroLote(TTipoEnvioNFCe::teNFCE), primeiro + 1);
    // The server date comes over the same kept session, which the unchanged count below confirms.
    EXPECT_TRUE(edoc.fDataServidor().isValid());
    EXPECT_EQ(sessoes(), 1);
}

} // namespace

// The follow-up operations beside the send.
TEST_F(NFCeEdocTest, RejectionClearsTheOfflineResolutionFlagOnlyForItsReasons)
{
    ResolucaoNFCe resolucao(*edoc);
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET resolver_contingencia_offline = 1 WHERE id_cupom = 1"));
    // The reason that must leave the flag alone comes first: the flag is still 1 before the second
    // call, so the later 0 can only come from the delayed-date rejection.
    resolucao.TratarRejeicaoManagerNFCe(QStringLiteral("Rejeicao: Duplicidade de NF-e"), 1);
    EXPECT_EQ(cupom("resolver_contingencia_offline").toInt(), 1);
    resolucao.TratarRejeicaoManagerNFCe(QStringLiteral("539|Rejeicao: data-hora de emissao atrasada"), 1);
    EXPECT_EQ(cupom("resolver_contingencia_offline").toInt(), 0);
}

TEST_F(NFCeEdocTest, DiscardAtTheServerAndItsFailure)
{
    ResolucaoNFCe resolucao(*edoc);
    ServicoEmissaoLocal::Documento conhecido;
    conhecido.chave = kChave;
    conhecido.situacao = QStringLiteral("REJEITADA");
    // Nothing was sent in this test, so the document is placed at the server directly to give the
    // discard something to find.
    servidor.defineDocumento(conhecido);
    resolucao.DescartarNFCe(1, kChave, &fita, TTipoEnvioNFCe::teNFCE);
    const auto descarte = chamadas(QStringLiteral("/ManagerAPIWeb/nfce/descarta"));
    ASSERT_EQ(descarte.size(), 1);
    EXPECT_EQ(descarte[0].campo(QStringLiteral("chaveNota")), kChave);
    EXPECT_TRUE(fita.toPlainText().contains(u"Descartando NFCe..."));
    EXPECT_TRUE(fita.toPlainText().contains(u"descartado"));

    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/descarta"), {200, "EXCEPTION|EspdManException|Documento em uso", 0});
    try {
        // Called on its own, a failed discard raises, whereas inside EnviarNFCe the same text goes
        // to the memo and the send returns false. The address also shows that the document type
        // picks the NF-e path.
        resolucao.DescartarNFCe(1, kChave, &fita, TTipoEnvioNFCe::TeNFE);
        ADD_FAILURE() << "a failed discard must raise";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Problemas ao descartar no Manager e-Doc! EspdManException Documento em uso");
    }
    EXPECT_EQ(chamadas(QStringLiteral("/ManagerAPIWeb/nfe/descarta")).size(), 1);
}

TEST_F(NFCeEdocTest, InutilizationWithAndWithoutRaising)
{
    ResolucaoNFCe resolucao(*edoc);
    const QString caminho = QStringLiteral("/ManagerAPIWeb/nfce/inutiliza");
    // The answer has three parts separated by the delimiter: protocol, code and description. They
    // become the three fields checked below.
    servidor.substitui(caminho, {200, "141260000000001|102|Inutilizacao de numero homologado", 0});
    const TRetornoManager ok = resolucao.InutilizarNFCe(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"),
                                                        QStringLiteral("Falha no PDV & queda de energia"), true,
                                                        TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(ok.protocolo, "141260000000001");
    EXPECT_EQ(ok.codigoRetorno, "102");
    EXPECT_EQ(ok.descricaoRetorno, "Inutilizacao de numero homologado");
    const auto pedido = chamadas(caminho);
    ASSERT_EQ(pedido.size(), 1);
    // The year is sent with two digits and comes from the database server's clock, not this
    // machine's: 2026 % 100 = 26, and a one-digit rest such as 5 would become 05.
    const QString ano = QString::number(edoc->fDataServidor().date().year() % 100).rightJustified(2, u'0');
    const struct {
        const char* campo;
        QString valor;
    } campos[] = {{"Ano", ano}, {"Serie", "1"}, {"NFIni", "10"}, {"NFFin", "12"}, {"CNPJ", edoc->parametros().cnpj},
                  {"Justificativa", "Falha no PDV & queda de energia"}};
    for (const auto& c : campos) EXPECT_EQ(pedido[0].campo(QString::fromLatin1(c.campo)), c.valor) << c.campo;
    // Without this the CNPJ comparison above would also pass with both sides empty.
    EXPECT_FALSE(edoc->parametros().cnpj.isEmpty());

    servidor.substitui(caminho, {200, "0|241|Rejeicao: Um numero da faixa ja foi utilizado", 0});
    // With false as the fifth argument a refusal is an ordinary result, and the caller has to read
    // the code, 241 here. With true the same answer raises an exception that carries the
    // description.
    const TRetornoManager calada = resolucao.InutilizarNFCe(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"),
                                                            QStringLiteral("motivo"), false, TTipoEnvioNFCe::teNFCE);
    EXPECT_EQ(calada.codigoRetorno, "241");
    try {
        resolucao.InutilizarNFCe(QStringLiteral("1"), QStringLiteral("10"), QStringLiteral("12"), QStringLiteral("motivo"),
                                 true, TTipoEnvioNFCe::teNFCE);
        ADD_FAILURE() << "a refused inutilization must raise with MostrarExcecao";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "Rejeicao: Um numero da faixa ja foi utilizado");
    }
}

// An authorised receipt with two payment rows; the server knows it authorised, or cancelled once
// asked (as `situacaoAposCancelar` says), and answers the cancellation with its protocol.
class CancelamentoNFCeTest : public NFCeEdocTest {
protected:
    // The base setup must run first, because it creates the receipt and the first payment row that
    // these statements change.
    void SetUp() override
    {
        NFCeEdocTest::SetUp();
        banco->execute(QStringLiteral(
            "UPDATE tulva_pdv.cupom SET situacao = 'A', numero_protocolo = '141260000000001', "
            "criacao_data = TIMESTAMP '2026-12-19 10:15:00' WHERE id_cupom = 1"));
        banco->execute(QStringLiteral("INSERT INTO tulva_pdv.cupom_recebimento VALUES (2, 1, 981, 'M', 5.00, NULL, NULL, NULL, NULL, NULL)"));
        // Both payment rows start as sent, so the sum read by recebimentosEnviados() is 2 while
        // nothing was reset and 0 once every row was.
        banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom_recebimento SET recebimento_enviado = 1 WHERE id_cupom = 1"));
        servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfce/cancela"),
                           {200, "135260000000099|135|Evento registrado e vinculado a NFC-e", 0});
    }
    // Fixes what the server reports for the receipt when it is consulted. It is separate from the
    // answer to the cancellation itself, so a test can let the request succeed and still have the
    // consult say authorised.
    void servidorDiz(const char* situacao)
    {
        ServicoEmissaoLocal::Documento d;
        d.chave = kChave;
        d.protocolo = QStringLiteral("141260000000001");
        // The comparison goes through QByteArrayView because == on two char pointers would compare
        // addresses and not the text.
        d.cstat = situacao == QByteArrayView("CANCELADA") ? QStringLiteral("135") : QStringLiteral("100");
        d.motivo = QStringLiteral("Evento registrado");
        d.situacao = QString::fromLatin1(situacao);
        servidor.defineDocumento(d);
    }
    void cancela()
    {
        ResolucaoNFCe(*edoc).CancelarNFCe(1, kChave, QStringLiteral("Cliente desistiu da compra & pediu estorno"), &fita,
                                          QStringLiteral("CAIXA1"), TTipoEnvioNFCe::teNFCE);
    }
    QVariant recebimentosEnviados()
    {
        return banco->exec(QStringLiteral("SELECT sum(recebimento_enviado) FROM tulva_pdv.cupom_recebimento WHERE id_cupom = 1"))
            .value(0, 0);
    }
};

TEST_F(CancelamentoNFCeTest, ConfirmedIsCommittedWithItsProtocol)
{
    servidorDiz("CANCELADA");
    banco->execute(QStringLiteral("UPDATE tulva_pdv.forma_pagamento SET codigo_forma_pgto_sefaz = '05' WHERE id_forma_pagamento = 981"));
    cancela();
    EXPECT_EQ(cupom("situacao").toString(), "C") << fita.toPlainText().toStdString();
    // This is the protocol of the cancellation answer and not the one of the authorisation, which
    // begins with 141.
    EXPECT_EQ(cupom("cancelamento_protocolo").toString(), "135260000000099");
    EXPECT_EQ(cupom("cancelamento_user").toString(), "CAIXA1");
    EXPECT_EQ(cupom("cancelamento_motivo").toString(), "Cliente desistiu da compra & pediu estorno");
    EXPECT_EQ(cupom("situacao_ws_offline").toString(), "P");
    EXPECT_FALSE(cupom("cancelamento_data").isNull());
    EXPECT_EQ(recebimentosEnviados().toInt(), 0); // every row, an active form of code 05 exists
    const auto pedido = chamadas(QStringLiteral("/ManagerAPIWeb/nfce/cancela"));
    ASSERT_EQ(pedido.size(), 1);
    EXPECT_EQ(pedido[0].campo(QStringLiteral("ChaveNota")), kChave);
    EXPECT_EQ(pedido[0].campo(QStringLiteral("Justificativa")), "Cliente desistiu da compra & pediu estorno");
    EXPECT_EQ(pedido[0].campo(QStringLiteral("CNPJ")), edoc->parametros().cnpj);
    EXPECT_EQ(pedido[0].campo(QStringLiteral("Grupo")), "g1");
    EXPECT_TRUE(fita.toPlainText().contains(u"Evento Registrado e Vinculado a NFCe!"));
    EXPECT_TRUE(mensagens.isEmpty()) << mensagens.join(u'\n').toStdString();
}

TEST_F(CancelamentoNFCeTest, NotConfirmedFailingOrAfterClosingLeavesTheReceipt)
{
    // Each case prepares the server or the database, then runs the same cancellation. The cases
    // share one transaction and what they prepare stays in force, so the one that records the cash
    // closing has to come last.
    const struct {
        const char* caso;
        std::function<void()> prepara;
        int pedidos;
        const char* dialogo; // part of the error dialog, or "" for none
    } casos[] = {
        {"not confirmed", [this] { servidorDiz("AUTORIZADA"); }, 1, ""},
        {"failing",
         [this] {
             servidorDiz("AUTORIZADA");
             servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfce/cancela"),
                                  {200, "EXCEPTION|EspdManException|Prazo de cancelamento superior", 0});
         },
         1, "Ocorreu um erro durante o cancelamento do Cupom! EspdManException Prazo de cancelamento superior"},
        {"after a cash closing",
         [this] {
             servidorDiz("CANCELADA");
             // The closing has the very second of the receipt's creation and still refuses the
             // cancellation, while the one at 10:14:59 does not: the limit includes an equal time.
             // No request may reach the server in this case.
             banco->execute(QStringLiteral("INSERT INTO tulva_pdv.fechamento VALUES (1, 1, TIMESTAMP '2026-12-19 10:15:00')"));
         },
         0, "Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado."},
    };
    banco->execute(QStringLiteral("UPDATE tulva_pdv.forma_pagamento SET codigo_forma_pgto_sefaz = '05' WHERE id_forma_pagamento = 981"));
    // Another PDV's closing, and one before the receipt, refuse nothing.
    banco->execute(QStringLiteral("INSERT INTO tulva_pdv.fechamento VALUES (2, 2, TIMESTAMP '2026-12-19 23:00:00'), "
                                  "(3, 1, TIMESTAMP '2026-12-19 10:14:59')"));
    for (const auto& c : casos) {
        servidor.limpaChamadas();
        mensagens.clear();
        c.prepara();
        cancela();
        EXPECT_EQ(cupom("situacao").toString(), "A") << c.caso;
        EXPECT_TRUE(cupom("cancelamento_data").isNull()) << c.caso;
        EXPECT_TRUE(cupom("cancelamento_protocolo").isNull()) << c.caso;
        // Payment code 05 is configured as in the confirmed test, so the rows keep their flags
        // only because the cancellation was not completed.
        EXPECT_EQ(recebimentosEnviados().toInt(), 2) << c.caso;
        EXPECT_EQ(chamadas(QStringLiteral("/ManagerAPIWeb/nfce/cancela")).size(), c.pedidos) << c.caso;
        EXPECT_EQ(mensagens.join(u'\n'), QString::fromUtf8(c.dialogo)) << c.caso;
    }
}

TEST_F(CancelamentoNFCeTest, OnlyAnAuthorisedReceipt)
{
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'D' WHERE id_cupom = 1"));
    // The refusal comes from the local situation, before any request, and appears as a warning
    // dialog without the error prefix of a failed cancellation.
    cancela();
    EXPECT_EQ(mensagens.join(u'\n'), QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor "
                                                    "eletrônica na situação \"Autorizada\"!"));
    EXPECT_TRUE(chamadas(QStringLiteral("/ManagerAPIWeb/nfce/cancela")).isEmpty());
    EXPECT_EQ(cupom("situacao").toString(), "D");
}

TEST_F(NFCeEdocTest, ResolveOfAnInFlightAnAuthorisedAndAFailingReceipt)
{
    ResolucaoNFCe resolucao(*edoc);
    auto servidorDiz = [this](const char* situacao) {
        ServicoEmissaoLocal::Documento d;
        d.chave = kChave;
        d.cstat = QStringLiteral("103");
        d.motivo = QStringLiteral("Lote recebido com sucesso");
        d.situacao = QString::fromLatin1(situacao);
        servidor.defineDocumento(d);
    };
    const QString resolve = QStringLiteral("/ManagerAPIWeb/nfce/resolve");

    // In flight: the server's result once resolved reaches the receipt.
    banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'P' WHERE id_cupom = 1"));
    // The server holds the batch as received, while the result set below is what it gives once
    // asked to resolve. The receipt can therefore only reach A through the resolve request.
    servidorDiz("RECEBIDA");
    ServicoEmissaoLocal::Documento autorizado;
    autorizado.protocolo = QStringLiteral("141260000000321");
    autorizado.cstat = QStringLiteral("100");
    autorizado.motivo = QStringLiteral("Autorizado o uso da NF-e");
    autorizado.situacao = QStringLiteral("AUTORIZADA");
    servidor.defineResultado(kChave, autorizado);
    const QString resposta = resolucao.ResolverNFCe(1, kChave, &fita, TTipoEnvioNFCe::teNFCE);
    EXPECT_TRUE(resposta.contains(u"resolvido")) << resposta.toStdString();
    EXPECT_EQ(cupom("situacao").toString(), "A") << fita.toPlainText().toStdString();
    EXPECT_EQ(cupom("numero_protocolo").toString(), "141260000000321");
    ASSERT_EQ(chamadas(resolve).size(), 1);
    EXPECT_EQ(chamadas(resolve)[0].campo(QStringLiteral("chaveNota")), kChave);
    // The elapsed time is logged without the memo: the receipt keeps it.
    EXPECT_TRUE(cupom("log_operacao_envio").toString().contains(u"Tempo de processamento Sefaz..: 00:00:0"))
        << cupom("log_operacao_envio").toString().toStdString();
    EXPECT_FALSE(fita.toPlainText().contains(u"Tempo de processamento"));

    // Already authorised at the server: refused, nothing asked, nothing changed.
    servidor.limpaChamadas();
    fita.clear();
    resolucao.ResolverNFCe(1, kChave, &fita, TTipoEnvioNFCe::teNFCE);
    EXPECT_TRUE(chamadas(resolve).isEmpty());
    EXPECT_EQ(cupom("situacao").toString(), "A");
    EXPECT_TRUE(fita.toPlainText().contains(u"podem ser resolvidos!"));

    // Failing: D in every case; discarded unless the failure is the server's stand-by.
    const struct {
        const char* resposta;
        int descartes;
        bool standBy;
    } falhas[] = {
        {"EXCEPTION|EspdManException|Falha ao resolver", 1, false},
        {"EXCEPTION|EspdManNFCeStandByException|Em espera", 0, true},
        {"EXCEPTION|EspdManNFCeHandleNotFoundException|Nao encontrado", 0, false},
    };
    for (const auto& f : falhas) {
        banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = 'P' WHERE id_cupom = 1"));
        // Placed again for every case, because the first one ends with the document discarded at
        // the server.
        servidorDiz("ENVIADA");
        servidor.substitui(resolve, {200, f.resposta, 0});
        servidor.limpaChamadas();
        resolucao.ResolverNFCe(1, kChave, &fita, TTipoEnvioNFCe::teNFCE);
        EXPECT_EQ(cupom("situacao").toString(), "D") << f.resposta;
        EXPECT_EQ(chamadas(QStringLiteral("/ManagerAPIWeb/nfce/descarta")).size(), f.descartes) << f.resposta;
        EXPECT_EQ(edoc->exceptionStandBy(), f.standBy) << f.resposta;
    }
}

TEST_F(NFCeEdocTest, ResendReconcilesEachServerSituation)
{
    ResolucaoNFCe resolucao(*edoc);
    // Builds the document the server holds. The dates are in day/month/year order, and the
    // cancellation time of 11:30 must reach the receipt's column below.
    auto documento = [](const char* situacao, const char* cstat) {
        ServicoEmissaoLocal::Documento d;
        d.chave = kChave;
        d.protocolo = QStringLiteral("141260000000555");
        d.cstat = QString::fromLatin1(cstat);
        d.motivo = QStringLiteral("Motivo do servidor");
        d.situacao = QString::fromLatin1(situacao);
        d.dtAutorizacao = QStringLiteral("19/12/2026 10:20:00");
        d.dtCancelamento = QStringLiteral("19/12/2026 11:30:00");
        return d;
    };
    // Each row pairs the receipt's own situation with the server's and gives the outcome. Only a
    // receipt unknown to the server and still in P is sent again; when the server knows it, its
    // situation decides and no send is made.
    const struct {
        const char* caso;
        const char* local;       // the receipt's situation before
        const char* servidor;    // what the server holds, "" nothing
        const char* ignorado;    // SITUACAO_CUPOM_IGNORADO
        bool resultado;
        const char* depois;
        int envios;
    } casos[] = {
        {"authorised at the server", "D", "AUTORIZADA", "", true, "A", 0},
        {"cancelled at the server", "A", "CANCELADA", "", false, "C", 0},
        {"in flight, resolved to A", "P", "RECEBIDA", "", true, "A", 0},
        {"denied", "P", "DENEGADA", "", true, "P", 0}, // another known situation: only logged
        {"unknown in P, sent again", "P", "", "", true, "A", 1},
        {"unknown, inutilized and not to be ignored", "I", "", "N", false, "B", 0},
    };
    for (const auto& c : casos) {
        banco->execute(QStringLiteral("UPDATE tulva_pdv.cupom SET situacao = :s, situacao_cupom_ignorado = :i, "
                                      "cancelamento_data = NULL, numero_protocolo = NULL WHERE id_cupom = 1"),
                       {{QStringLiteral("s"), QString::fromLatin1(c.local)}, {QStringLiteral("i"), QString::fromLatin1(c.ignorado)}});
        servidor.restaura(QStringLiteral("/ManagerAPIWeb/nfce/resolve"));
        // An empty text means that the server knows nothing, so no document is placed for that
        // case.
        if (*c.servidor) servidor.defineDocumento(documento(c.servidor, "100"));
        ServicoEmissaoLocal::Documento resolvido = documento("AUTORIZADA", "100");
        // The result for a document that is resolved or sent in this case. It turns both the
        // in-flight receipt and the one sent again into A, by different ways: no send for the
        // first and one for the second.
        servidor.defineResultado(kChave, resolvido);
        servidor.limpaChamadas();
        const bool r = resolucao.ReenviarNFCe(1, &fita, forma(1, "Normal"), QStringLiteral("CAIXA1"), TTipoEnvioNFCe::teNFCE, 0);
        EXPECT_EQ(r, c.resultado) << c.caso << "\n" << fita.toPlainText().toStdString();
        EXPECT_EQ(cupom("situacao").toString(), QString::fromLatin1(c.depois)) << c.caso;
        EXPECT_EQ(chamadas(QStringLiteral("/ManagerAPIWeb/nfce/envia")).size(), c.envios) << c.caso;
        if (QByteArrayView(c.depois) == "C") {
            EXPECT_EQ(cupom("cancelamento_motivo").toString(), "Cancelamento da NFCe");
            // The date is the server's cancellation time, not the moment of the reconciliation.
            EXPECT_EQ(cupom("cancelamento_data").toDateTime(), QDateTime(QDate(2026, 12, 19), QTime(11, 30)));
        }
        if (QByteArrayView(c.depois) == "B") { EXPECT_TRUE(fita.toPlainText().contains(u"Documento Não encontrado. Cupom foi ANULADA")); }
        // The next case starts with the server not knowing the receipt.
        edoc->cliente().post(QStringLiteral("/ManagerAPIWeb/nfce/descarta"), {{QStringLiteral("chaveNota"), kChave}});
    }
}

TEST_F(NFCeEdocTest, AuthorisedXmlRetrievedKeptAndOffered)
{
    ResolucaoNFCe resolucao(*edoc);
    // Without a key the method writes its line to the memo and stops before any request.
    resolucao.RecuperarXMLNFCe(QString(), &fita, 1, TTipoEnvioNFCe::teNFCE);
    EXPECT_TRUE(fita.toPlainText().contains(u"Não existe chave gerada para recuperar o xml."));
    EXPECT_TRUE(servidor.chamadas().isEmpty());

    resolucao.RecuperarXMLNFCe(kChave, &fita, 1, TTipoEnvioNFCe::teNFCE); // not at the server yet
    EXPECT_TRUE(fita.toPlainText().contains(u"Não foi possível recuperar o xml."));

    // Sending first gives the server an authorised document with its XML, which the following
    // retrieval asks for.
    ASSERT_TRUE(edoc->EnviarNFCe(1, &fita, forma(1, "Normal"), TTipoEnvioNFCe::teNFCE));
    servidor.limpaChamadas();
    fita.clear();
    resolucao.RecuperarXMLNFCe(kChave, &fita, 1, TTipoEnvioNFCe::teNFCE);
    const auto pedido = chamadas(QStringLiteral("/ManagerAPIWeb/nfce/consulta"));
    ASSERT_EQ(pedido.size(), 1);
    // Only the column with the recipient's XML is requested, and the filter accepts only an
    // authorised document, so another situation looks the same as an unknown key.
    EXPECT_EQ(pedido[0].campo(QStringLiteral("Campos")), "xmldestinatario");
    EXPECT_EQ(pedido[0].campo(QStringLiteral("Filtro")), QStringLiteral("chave=") + kChave + " and situacao=AUTORIZADA");
    const QString linhas = fita.toPlainText();
    const qsizetype at = linhas.indexOf(u"Arquivo xml gerado em: ");
    // Stops the test when the line is missing, since position -1 would make the cut below return
    // an unrelated piece of text as a path.
    ASSERT_GE(at, 0) << linhas.toStdString();
    // The label "Arquivo xml gerado em: " has 23 characters, so the path starts at at + 23 and
    // runs to the end of that line.
    const QString arquivo = linhas.mid(at + 23).section(u'\n', 0, 0).trimmed();
    EXPECT_TRUE(arquivo.endsWith(kChave + ".xml")) << arquivo.toStdString();
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    EXPECT_EQ(platform::schemaErrors(QString::fromUtf8(f.readAll()), QStringLiteral("nfe-PL_009_V4/procNFe_v4.00.xsd")).toStdString(), "");
    EXPECT_TRUE(mensagens.contains(QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº ") + kChave + "?"));
    // The file lies on disk, outside the transaction, so the rollback in TearDown would not remove
    // it.
    f.remove();
}
