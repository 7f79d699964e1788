// The shipping-data step over a romaneio's selected notes on real PostgreSQL: the file of a note
// built from its scanned lines through the layout tables and views, queued with its attachment to
// each billing address and removed; the customer's checks, each with its line; the folder setting
// and the file's name.
#include "fiscal_docs/printing/EnvioExpedicao.h"

#include "EmissaoSupport.h"
#include "platform/Settings.h"
#include "support/ConfiguracaoDaVez.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;

namespace {

// The expected lines hold accented letters, so the literals are decoded as UTF-8 before they are
// compared or sent to the database.
QString U(const char* s) { return QString::fromUtf8(s); }

// The deployed settings with the files' folder changed, while it lives.
class PastaDaVez : public test::ConfiguracaoDaVez {
public:
    explicit PastaDaVez(const QString& pasta) : ConfiguracaoDaVez({{QStringLiteral("edoc/pasta_expedicao"), pasta}}) {}
};

// Note 97201 (number 604, order 55) of customer 97201, whose preferences ask for layout 97201
// ("P": weight, product, a fixed text); one box read by the scanner: 12.5 kg of "ABC".
class EnvioExpedicao : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::SessaoEmpresaEmTransacao();
        // Seeds a state in which the step succeeds, so that each later case can break one thing.
        // The layout fields are inserted out of their ordem, and b@ before a@, to keep insertion
        // order from deciding the result; x@ is of kind CO and must receive nothing. The two
        // upserts are for rows that may exist already, process 7 and the parameters of company 1.
        for (const char* sql : {
                 "INSERT INTO tulva.processo_notificacao (id_processo_notificacao, descricao, remetente_default) "
                 "VALUES (7, 'Expedição', 'fat@empresa.com') ON CONFLICT (id_processo_notificacao) DO UPDATE "
                 "SET remetente_default = EXCLUDED.remetente_default",
                 "INSERT INTO tulva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, texto) "
                 "VALUES (97201, 7, 'Pedido <NUMERO_PEDIDO>', 'Segue o arquivo do pedido <numero_pedido>')",
                 "INSERT INTO tulva_ven.parametros (codigo_empresa, id_auto_texto_exped_fat_email) VALUES (1, 97201) "
                 "ON CONFLICT (codigo_empresa) DO UPDATE SET id_auto_texto_exped_fat_email = 97201",
                 "INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (97201, 'CLIENTE')",
                 "INSERT INTO tulva_ven.entidade_email (id_entidade, email, tipo_mail) VALUES "
                 "(97201, 'b@cliente.com', 'FA'), (97201, 'a@cliente.com', 'FA'), (97201, 'x@cliente.com', 'CO')",
                 "INSERT INTO tulva_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, ativo, expedicao, formato) "
                 "VALUES (97201, 1, 1, 'P')",
                 "INSERT INTO tulva_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, campo, formato, ordem) VALUES "
                 "(97201, 'DESCRICAO_PRODUTO', 'XXXXXXXX', 2), (97201, 'PESO', '000000,00', 1), (97201, 'TEXTO_FIXO_1', 'A;B', 3)",
                 "INSERT INTO tulva_fin.cliente (codigo_cliente, id_entidade, enviar_arquivo_expedicao_email, id_layout_arquivo_exp_rec) "
                 "VALUES (97201, 97201, 1, 97201)",
                 "INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa) VALUES (97201, 55, 1)",
                 "INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (97201, 31, 'ABC')",
                 "INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, modo_embarque) "
                 "VALUES (97201, 97201, 97201, 'L')",
                 "INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, numero_caixa) "
                 "VALUES (97201, 97201, 12.5, 1)",
                 "INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, nome_dest, id_entidade_dest) "
                 "VALUES (97201, 1, 604, 'CLIENTE', 97201)",
                 "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, id_nota_fiscal, sequencial_pedido) "
                 "VALUES (97201, 604, 97201, 97201)",
             })
            banco->execute(U(sql));
        // A fatal failure in SetUp makes the test body be skipped, so no test runs without a
        // folder to write to.
        ASSERT_TRUE(pasta.isValid());
        cliente = std::make_unique<console::ClienteEdoc>(*banco, QStringLiteral("e-Doc"));
        // The step reports through this widget, and the tests read its messages back as plain
        // text.
        cliente->setProgresso(&log);
    }
    void TearDown() override { banco->rollback(); }

    // The step over note 97201 with the folder setting given.
    void envia(const QString& ajustePasta)
    {
        // Several tests call this in a loop; clearing first means the text read afterwards belongs
        // to the latest run.
        log.clear();
        // Has to be a named local: the changed setting lasts as long as this object, and the step
        // below must run within that time.
        const PastaDaVez configuracao(ajustePasta);
        printing::NotaExpedicao n;
        n.id = 97201;
        n.numeroPedido = QStringLiteral("55");
        printing::enviarArquivoExpedicao(*cliente, *banco, {n});
    }
    void envia() { envia(pasta.path()); }
    // The notification's chave is the note's id as text, so this counts what was queued for note
    // 97201, one row per address.
    int notificacoes()
    {
        return banco->scalar(QStringLiteral("SELECT count(*) FROM tulva.notificacao WHERE chave = '97201'")).toInt();
    }

    std::unique_ptr<platform::Connection> banco;
    std::unique_ptr<console::ClienteEdoc> cliente;
    QTextEdit log;
    // Created anew for each test and deleted with its contents when the fixture goes.
    QTemporaryDir pasta;
};

} // namespace

TEST_F(EnvioExpedicao, EachBillingAddressGetsTheFileAttachedAndTheFileIsRemoved)
{
    envia();
    // The join leaves out a notification without an attachment, so the two rows expected below
    // also prove that both carry the file.
    const platform::Result n = banco->exec(QStringLiteral(
        "SELECT n.destinatario, n.assunto, n.mensagem, n.id_processo_notificacao, n.codigo_empresa, a.nome_arquivo, a.anexo "
        "FROM tulva.notificacao n JOIN tulva.notificacao_anexo a USING (id_notificacao) "
        "WHERE n.chave = '97201' ORDER BY n.destinatario"));
    ASSERT_EQ(n.rowCount(), 2) << log.toPlainText().toStdString();
    EXPECT_EQ(n.value(0, 0).toString(), U("a@cliente.com"));
    EXPECT_EQ(n.value(1, 0).toString(), U("b@cliente.com"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(n.value(i, 1).toString(), U("Pedido 55"));
        EXPECT_EQ(n.value(i, 2).toString(), U("Segue o arquivo do pedido 55"));
        EXPECT_EQ(n.value(i, 3).toInt(), 7);
        EXPECT_EQ(n.value(i, 4).toInt(), 1);
        EXPECT_EQ(n.value(i, 5).toString(), U("EXPEDICAO_NF604.txt"));
        // The layout's fields in their order, through the real views and the database's formats.
        EXPECT_EQ(n.value(i, 6).toByteArray(), QByteArray("000012,50;ABC;A B\r\n"));
    }
    EXPECT_TRUE(QDir(pasta.path()).isEmpty()) << "the file is removed once queued";
    const QString texto = log.toPlainText();
    EXPECT_TRUE(texto.startsWith(U("Configurando Layout Da Expedição para envio de email...\nCarregando parâmetros...")))
        << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(U("Envio de email com o Layout da Expedição finalizado."))) << texto.toStdString();
}

// Each case starts from the working seeds, applies its change, runs the step and is undone.
// Whatever the reason, nothing may be queued and the closing line must be absent.
TEST_F(EnvioExpedicao, EachCustomerCheckHasItsLineAndQueuesNothing)
{
    struct Caso {
        const char* nome;
        const char* ajuste;   // run before the step
        const char* linha;    // the red line expected; empty: the log stays silent
        bool arquivoFica;     // the file stays in the folder
    };
    // The pairs also fix the order of the checks. With the flag off alone the step is silent, but
    // a receiving layout is reported even with the flag off, so the layout's type is looked at
    // first. The missing template is noticed only after the file has been written, which is why
    // that file stays.
    const Caso casos[] = {
        {"inactive layout", "UPDATE tulva_ven.layout_arquivo_exp_rec SET ativo = 0",
         "Arquivo Expedição não enviado porque o Layout 97201 parametrizado nas Preferências do Cliente 97201 não está Ativo.", false},
        {"receiving layout, whatever the flag", "UPDATE tulva_ven.layout_arquivo_exp_rec SET expedicao = 0; "
                                                "UPDATE tulva_fin.cliente SET enviar_arquivo_expedicao_email = 0",
         "Arquivo Expedição não enviado porque o Layout 97201 parametrizado nas Preferências do Cliente 97201 não é do tipo Expedição.",
         false},
        {"flag off", "UPDATE tulva_fin.cliente SET enviar_arquivo_expedicao_email = 0", "", false},
        {"lower-case kind", "UPDATE tulva_ven.layout_arquivo_exp_rec SET formato = 'j'", "", false},
        {"no scanned line", "DELETE FROM tulva_ven.item_pedido_lote",
         "Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do Arquivo por E-mail!",
         false},
        {"no billing address", "DELETE FROM tulva_ven.entidade_email WHERE tipo_mail = 'FA'",
         "Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento 604!", false},
        {"a mask the database refuses", "UPDATE tulva_ven.layout_exp_rec_campos SET formato = '0,0,0' WHERE campo = 'PESO'",
         "Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o campo 1 - Peso "
         "com problema de formato. Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! ",
         false},
        {"no template: the file stays", "UPDATE tulva_ven.parametros SET id_auto_texto_exped_fat_email = NULL",
         "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por favor, verifique "
         "os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!",
         true},
    };
    for (const Caso& c : casos) {
        // A savepoint undoes one case without losing the seeds, which live in the same outer
        // transaction.
        banco->execute(QStringLiteral("SAVEPOINT caso"));
        // A case may hold several statements, parted by a semicolon and a blank; that pair must
        // therefore not occur inside a statement.
        for (const QString& sql : U(c.ajuste).split(QStringLiteral("; "))) banco->execute(sql);
        envia();
        const QString texto = log.toPlainText();
        // This query runs before the rollback to the savepoint. PostgreSQL refuses further
        // statements in a transaction after an error, so in the refused mask case it also shows
        // that the step left the transaction usable.
        EXPECT_EQ(notificacoes(), 0) << c.nome;
        // For a silent case only two typical phrases are looked for here; that the log is entirely
        // empty is checked after the loop, for the flag.
        if (*c.linha) EXPECT_TRUE(texto.contains(U(c.linha))) << c.nome << "\n" << texto.toStdString();
        else EXPECT_FALSE(texto.contains(U("Expedição não")) || texto.contains(U("não foi gerado"))) << c.nome << "\n" << texto.toStdString();
        EXPECT_FALSE(texto.contains(U("finalizado"))) << c.nome;
        EXPECT_EQ(!QDir(pasta.path()).isEmpty(), c.arquivoFica) << c.nome;
        // Rolling back does not touch the disk. A file left by one case has to be removed by hand,
        // or the next would find the folder not empty.
        for (const QString& f : QDir(pasta.path()).entryList(QDir::Files)) QFile::remove(pasta.filePath(f));
        banco->execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
    // The flag off and the lower-case kind say nothing at all.
    banco->execute(QStringLiteral("UPDATE tulva_fin.cliente SET enviar_arquivo_expedicao_email = 0"));
    envia();
    EXPECT_EQ(log.toPlainText(), QString());
}

// Distinguishes a folder that is not permitted from one that is permitted but missing; each has
// its own message, and neither queues anything.
TEST_F(EnvioExpedicao, ARefusedFolderSettingWritesNoFile)
{
    for (const char* ajuste : {"/", "\\", "//", "/tmp/../etc"}) {
        envia(U(ajuste));
        EXPECT_TRUE(log.toPlainText().contains(U("A pasta do Arquivo Expedição não é permitida"))) << ajuste << log.toPlainText().toStdString();
        EXPECT_EQ(notificacoes(), 0) << ajuste;
    }
    // A harmless path inside the temporary folder that was never created: the step reports it
    // instead of creating it.
    envia(pasta.filePath(QStringLiteral("nao_existe")));
    EXPECT_TRUE(log.toPlainText().contains(U("A pasta do Arquivo Expedição não existe"))) << log.toPlainText().toStdString();
    EXPECT_EQ(notificacoes(), 0);
    // Empty: the user's private folder.
    envia(QString());
    // The runs above queued nothing, so both notifications come from this last one, one for each
    // FA address.
    EXPECT_EQ(notificacoes(), 2) << log.toPlainText().toStdString();
}

// These rules work on text alone, so they need neither the fixture nor a database. A refusal is a
// value in the optional; an accepted folder gives an empty one.
TEST(EnvioExpedicaoRegras, FolderAndFileName)
{
    // Covers the root in several spellings, with blanks around it or as "/.", and a parent step
    // anywhere in the path, with either kind of slash. The backslash forms are refused whatever
    // system the test runs on.
    for (const char* recusada : {"/", "\\", " / ", "//", "/.", "/tmp/../etc", "..", "C:\\a\\..\\b"})
        EXPECT_TRUE(printing::RecusaPastaExpedicao(U(recusada)).has_value()) << recusada;
    for (const char* aceita : {"/tmp/expedicao", "C:\\Temp", "expedicao"})
        EXPECT_FALSE(printing::RecusaPastaExpedicao(U(aceita)).has_value()) << aceita;
    EXPECT_EQ(printing::NomeArquivoExpedicao(U("/tmp/x"), U("604"), U(".csv")), U("/tmp/x/EXPEDICAO_NF604.csv"));
    // The number becomes part of a path, so a separator in it would change the folder: 6/04 would
    // name 04.txt inside EXPEDICAO_NF6. Such numbers, and blank ones, give an empty name, which
    // callers have to treat as no file.
    for (const char* numero : {"", " ", "../604", "6/04", "6\\04", ".."})
        EXPECT_TRUE(printing::NomeArquivoExpedicao(U("/tmp/x"), U(numero), U(".txt")).isEmpty()) << numero;
}

// Guards the agreement between two views: a field offered in the catalogue must be a column of the
// view that supplies the lines. The catalogue writes names in capitals, as in PESO, while
// PostgreSQL keeps unquoted column names in lower case, hence the lower().
TEST_F(EnvioExpedicao, EveryCatalogueFieldIsAColumnOfTheShippedLines)
{
    const platform::Result faltam = banco->exec(QStringLiteral(
        "SELECT d.campo FROM tulva_ven.v_exp_expedicao_campos_disp d WHERE NOT EXISTS ("
        " SELECT 1 FROM information_schema.columns c WHERE c.table_schema = 'tulva_ven' "
        " AND c.table_name = 'v_dados_layout_arquivo_exp_rec' AND c.column_name = lower(d.campo))"));
    // The first missing field is named in the failure message; the row count is tested beforehand
    // because there is no row to read when the check passes.
    EXPECT_EQ(faltam.rowCount(), 0) << (faltam.rowCount() ? faltam.value(0, 0).toString().toStdString() : "");
}
