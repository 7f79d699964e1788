// The XML import dialog "Dados XML" headless on real PostgreSQL (seed importacao_xml, company 91)
// against the emission server's stand-in: an NF-e by key (the request as the stand-in records it,
// the form of its version; over https against a TLS fake), the manager's exceptions, a duplicate
// key, the recipient by environment, an unregistered supplier; a CT-e file and a folder with the
// move to the backup folder; the six settings refusals, the remembered folders, developer mode;
// the DANFE with the opener replaced by a recording routine.
#include "SessaoImportacao.h"

#include "entry_notes/xml_import/DanfeImportacao.h"
#include "entry_notes/xml_import/RegrasDadosXml.h"
#include "entry_notes/xml_import/RelatorioDivergencia.h"
#include "entry_notes/xml_import/TF_Dados_XML_Novo.h"
#include "entry_notes/xml_import/TF_Nota_Entrada_DE_PARA_Produtos.h"
#include "frame/Arquivos.h"
#include "frame/FrameTestSupport.h"
#include "frame/Rotinas.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/printing/PrintServices.h"
#include "platform/printing/Report.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/FakeHttpServer.h"
#include "support/PrintTexts.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TextoPdf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <httplib.h>

#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The texts of the failure messages below.
inline std::ostream& operator<<(std::ostream& o, const QString& s) { return o << s.toStdString(); }


using namespace tulva;
using namespace tulva::entry_notes::xml_import;
using namespace Qt::StringLiterals;

namespace {

const QString kChave400 = u"50261211222333000181550010000006011000006015"_s;
const QString kChave310 = u"50160511222333000181550010000003101000003108"_s;
const QString kChave200 = u"50120311222333000181550010000002001000002008"_s;
const QString kSenha = u"s3nh@ secreta"_s;

// Returns the bytes untouched, so tests can compare a moved file with its source or replace pieces
// of the text. A file that does not open is recorded as a non-fatal failure and the caller goes on
// with empty bytes, because an ASSERT cannot be used in a function that returns a value.
QByteArray Fixture(const char* nome)
{
    QFile f(QStringLiteral(TULVA_XML_FIXTURES "/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no fixture " << nome;
    return f.readAll();
}

// The QFile closes when the function returns, so the content is on disk before the dialog reads
// it. A failed ASSERT leaves this helper but not the calling test, which then carries on without
// the file.
void Grava(const QString& nome, const QByteArray& texto)
{
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto);
}

class DadosXml : public test::SessaoImportacao {
protected:
    static void SetUpTestSuite()
    {
        config_ = new QTemporaryDir;
        // Has to be set before the session and the dialogs come up, so that the remembered folders
        // land in this temporary directory and not in the settings of whoever runs the tests. The
        // test of the remembered folders opens the ini file by its path under config_.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_->path()));
        SessaoImportacao::SetUpTestSuite();
        // The group holds a space, a slash and a non-ASCII letter on purpose: each needs
        // percent-encoding in a query, so a missing or doubled encoding shows up in the recorded
        // request. Parametros writes the same group and user into the settings row, and both
        // places must change together.
        servidor_ = new host::ServicoEmissaoLocal({u"98765432000110"_s, u"G 1/ç"_s, u"usr"_s, kSenha});
    }
    static void TearDownTestSuite()
    {
        // The reverse of the setup: the server goes first, then the session, and the directory
        // last, since deleting the QTemporaryDir removes the folder that XDG_CONFIG_HOME still
        // points to.
        delete servidor_;
        SessaoImportacao::TearDownTestSuite();
        delete config_;
    }
    void SetUp() override
    {
        Parametros(u"127.0.0.1"_s, QString::number(servidor_->porta()), u"|"_s, 2, 0);
        servidor_->limpaChamadas();
        servidor_->restaura(u"/ManagerAPIWeb/nfe/xml"_s);
    }
    static void Parametros(const QString& host, const QString& porta, const QString& delimitador, int ambiente, int https)
    {
        // Deleting before inserting lets a test call this again in a loop with other values and
        // leaves one row for company 91. It also clears away the NULL columns that the test of the
        // six settings leaves behind.
        banco_->exec(u"DELETE FROM tulva_nfe.parametros WHERE codigo_empresa = 91"_s);
        banco_->exec(u"INSERT INTO tulva_nfe.parametros (codigo_empresa, xml_host, xml_porta, xml_grupo, xml_usuario, xml_senha,"
                     " edoc_delimitador, identificacao_ambiente_nfe, edoc_https)"
                     " VALUES (91, :host, :porta, 'G 1/ç', 'usr', :senha, :delimitador, :ambiente, :https)"_s,
                     {{u"host"_s, host}, {u"porta"_s, porta}, {u"senha"_s, kSenha}, {u"delimitador"_s, delimitador},
                      {u"ambiente"_s, ambiente}, {u"https"_s, https}});
    }
    // One import through the dialog: the class of the form shown (empty: none) and what it held.
    struct Resultado {
        QString classe;
        // Written by the hook alone, so it stays 0 when no form is shown. The recipient is
        // different: it is read from the dialog after the click, whether a form opened or not.
        double fornecedor = 0;
        QString destinatario;
    };
    // Presses the import button and notes what came up through the dialog's own hook, without a
    // user. The form is gone once the click returns, so anything needed from it has to be copied
    // inside the hook.
    static Resultado Importa(TF_Dados_XML_Novo& d)
    {
        Resultado r;
        // The hook captures the local result by reference and stays in the dialog after this
        // function ends. A dialog used for a second import must therefore go through Importa
        // again, which replaces the hook before clicking.
        d.aoMostrarImportacao = [&](JanelaImportacao& j) {
            // Qt gives the class name with its namespaces; the part after the last "::" is kept,
            // so the tables of expected classes can hold the bare names.
            r.classe = QString::fromLatin1(j.metaObject()->className()).section(u"::"_s, -1);
            r.fornecedor = j.motor().codigo_fornecedor;
        };
        // Abort is the silent end of a refused import, whose reason is already in the messages, so
        // it is swallowed. Any other exception passes through and fails the test.
        try {
            d.B_ImportaClick();
        } catch (const platform::Abort&) {
        }
        r.destinatario = d.CNPJDestinatario;
        EXPECT_EQ(d.janelaImportacao(), nullptr); // released after its modal run, or never kept
        return r;
    }
    // The caller owns the returned dialog and wraps it in a unique_ptr. Prepara needs the settings
    // row of company 91 and decides the document type itself, so the radio buttons are set after
    // it; CTe comes before the folder option because the import type group is enabled only for
    // CTe.
    static TF_Dados_XML_Novo* Dialogo(bool cte = false, bool pasta = false)
    {
        auto* d = new TF_Dados_XML_Novo(*banco_);
        d->Prepara(91);
        if (cte) d->rbCTe->setChecked(true);
        if (pasta) d->rbPasta->setChecked(true);
        return d;
    }
    // Returns the joined messages so that a test can compare them or stream them into a failure
    // text, and checks on the way that the password is not among them.
    static QString SemSenha(const test::ScriptedUi& ui)
    {
        const QString t = ui.texts().join(u'\n');
        EXPECT_FALSE(t.contains(kSenha)) << "the password reached a message";
        return t;
    }
    static host::ServicoEmissaoLocal* servidor_;
    static QTemporaryDir* config_;
};
host::ServicoEmissaoLocal* DadosXml::servidor_ = nullptr;
QTemporaryDir* DadosXml::config_ = nullptr;

TEST_F(DadosXml, AnNFeByKeyIsFetchedOnceEncodedWithTheLoginAndOpensTheFormOfItsVersion)
{
    const struct {
        const QString& chave;
        const char* classe;
    } casos[] = {
        {kChave400, "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"},
        {kChave310, "TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"},
        {kChave200, "TF_Nota_Entrada_DE_PARA_Produtos"},
    };
    for (const auto& c : casos) {
        test::ScriptedUi ui;
        std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo());
        // The calls of the previous pass are dropped, so the size of 1 checked below means that
        // this import alone made one request.
        servidor_->limpaChamadas();
        d->edt_ChaveAcesso->setText(c.chave);
        const Resultado r = Importa(*d);
        EXPECT_EQ(r.classe, QString::fromLatin1(c.classe)) << c.chave;
        EXPECT_EQ(r.fornecedor, 9111) << "the issuer's supplier by CPF_CNPJ";
        EXPECT_EQ(r.destinatario, u"98765432000110"_s);
        EXPECT_EQ(SemSenha(ui).toStdString(), "") << c.chave;
        const auto chamadas = servidor_->chamadas();
        ASSERT_EQ(chamadas.size(), 1);
        const auto& k = chamadas.first();
        EXPECT_EQ(k.metodo, u"GET"_s);
        EXPECT_EQ(k.caminho, u"/ManagerAPIWeb/nfe/xml"_s);
        // The raw query is compared, which also fixes the order of the parameters. The group "G
        // 1/ç" becomes G%201%2F%C3%A7: the space gives %20, the slash %2F and the ç its two UTF-8
        // bytes. Encoding twice would turn %20 into %2520 and fail here.
        EXPECT_EQ(k.consulta.toStdString(), ("ChaveNota=" + c.chave.toUtf8() + "&encode=true&grupo=G%201%2F%C3%A7&cnpj=98765432000110").toStdString());
        EXPECT_EQ(k.campo(u"grupo"_s), u"G 1/ç"_s); // encoded once: decoding once gives the value back
        EXPECT_EQ(k.basicaUsuario, u"usr"_s);
        EXPECT_TRUE(k.basicaAceita);
        EXPECT_TRUE(k.cookieUsuario.isEmpty()) << "no cookie: the login rides in the basic authentication only";
        QStringList cabecalhos;
        for (const auto& [n, v] : k.cabecalhos)
            if (n == u"encode" || n == u"cnpj" || n == u"grupo") cabecalhos << n + u'=' + v;
        EXPECT_EQ(cabecalhos, (QStringList{u"cnpj=98765432000110"_s, u"encode=true"_s, u"grupo=G 1/ç"_s}));
    }
}

TEST_F(DadosXml, OverHttpsTheCertificateIsCheckedAndTheSameRequestGoes)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(test::FazCertificado(pasta.path()));
    // The generated certificate serves two purposes: the fake presents it to the client, and the
    // same file is configured further down as the trusted authority. That lets a self-made
    // certificate pass a real check of the peer.
    test::FakeHttpServer tls(pasta.filePath(u"certificado.pem"_s), pasta.filePath(u"chave.pem"_s));
    QString alvo, autorizacao, cnpj, grupo;
    tls.get("/ManagerAPIWeb/nfe/xml", [&](const httplib::Request& req, httplib::Response& res) {
        alvo = QString::fromStdString(req.target);
        autorizacao = QString::fromStdString(req.get_header_value("Authorization"));
        cnpj = QString::fromStdString(req.get_header_value("cnpj"));
        grupo = QString::fromStdString(req.get_header_value("grupo"));
        res.set_content(Fixture("nfe400_regime_normal.xml").toStdString(), "application/xml");
    });
    tls.start();
    // The port is whatever follows the last colon of the fake's URL; it goes into the settings row
    // apart from the host.
    const QString porta = tls.url().section(u':', -1);
    test::ConfiguracaoDaVez ca({{u"edoc/certificados_ca"_s, pasta.filePath(u"certificado.pem"_s)}});
    // The host stored with its scheme in capitals, and a bare host with EDOC_HTTPS: both https.
    for (const auto& [host, https] : {std::pair{u"HTTPS://127.0.0.1"_s, 0}, std::pair{u"127.0.0.1"_s, 1}}) {
        Parametros(host, porta, u"|"_s, 2, https);
        test::ScriptedUi ui;
        std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo());
        // The comparison ignores case because the first pass stores the scheme in capitals; the
        // second stores no scheme at all and gets https from the setting.
        EXPECT_TRUE(d->ServerURL.startsWith(u"https://"_s, Qt::CaseInsensitive)) << host;
        // Without this the second pass could succeed on the target left by the first one, even if
        // its own request never reached the fake.
        alvo.clear();
        d->edt_ChaveAcesso->setText(kChave400);
        EXPECT_EQ(Importa(*d).classe, u"TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"_s) << host << SemSenha(ui);
        EXPECT_EQ(alvo, u"/ManagerAPIWeb/nfe/xml?ChaveNota="_s + kChave400 + u"&encode=true&grupo=G%201%2F%C3%A7&cnpj=98765432000110"_s);
        // Basic authentication is the base64 of user, colon and password. The expected value is
        // built from the UTF-8 bytes of kSenha, so the header must carry the same login here as it
        // does over plain http.
        EXPECT_EQ(autorizacao, u"Basic "_s + QString::fromLatin1((u"usr:"_s + kSenha).toUtf8().toBase64()));
        EXPECT_EQ(cnpj, u"98765432000110"_s);
    }
    // Without the authority the peer is refused: the failure is told, nothing opens.
    test::ConfiguracaoDaVez semCa({{u"edoc/certificados_ca"_s, QString()}});
    // The host, port and certificate are those that worked above; the emptied authority setting is
    // what differs, so the single error message comes from the refused certificate.
    Parametros(u"https://127.0.0.1"_s, porta, u"|"_s, 2, 0);
    test::ScriptedUi ui;
    std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo());
    d->edt_ChaveAcesso->setText(kChave400);
    EXPECT_EQ(Importa(*d).classe, QString());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].caption, u"Erro ao importar XML"_s);
    SemSenha(ui);
}

TEST_F(DadosXml, TheManagersExceptionsAreToldAndNothingOpens)
{
    {
        // Not found: the long warning, then the same text in the error box.
        test::ScriptedUi ui;
        std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo());
        d->edt_ChaveAcesso->setText(u"35261299999999000199550010000000011000000010"_s);
        EXPECT_EQ(Importa(*d).classe, QString());
        ASSERT_EQ(ui.messages().size(), 2);
        EXPECT_EQ(ui.messages()[0].text, textoNotaNaoEncontrada());
        EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Warning);
        EXPECT_EQ(ui.messages()[1].text, textoNotaNaoEncontrada());
        EXPECT_EQ(ui.messages()[1].caption, u"Erro ao importar XML"_s);
    }
    {
        // Another exception: the text after the name and the code, cut at the delimiter twice.
        Parametros(u"127.0.0.1"_s, QString::number(servidor_->porta()), u";"_s, 2, 0);
        // The reply arrives with HTTP status 200, so the failure can be told only by its text.
        // With ";" as delimiter the first cut drops EXCEPTION, the second drops EErroInterno, and
        // the rest is what the user reads.
        servidor_->substitui(u"/ManagerAPIWeb/nfe/xml"_s, {200, "EXCEPTION;EErroInterno;Falha ao ler o documento", 0});
        test::ScriptedUi ui;
        std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo());
        d->edt_ChaveAcesso->setText(kChave400);
        EXPECT_EQ(Importa(*d).classe, QString());
        EXPECT_EQ(ui.texts(), QStringList{u"Falha ao ler o documento"_s});
    }
    {
        // The manager's own reply to a key that is not 44 digits: the key goes as typed (only
        // non-empty is asked of it), the exception's text after its name is what is told.
        const QString chave = u"3526AB12"_s;
        for (const auto& [delimitador, esperado] :
             {std::pair{u";"_s, u"Chave de acesso 3526AB12 inválida: uma chave tem 44 dígitos."_s},
              // With "|" the bars are gone before the reply is read: nothing to cut, all is told.
              std::pair{u"|"_s, u"EXCEPTIONESPDMANNFEHANDLEINVALIDKEYEXCEPTIONChave de acesso 3526AB12 inválida: uma chave tem 44 dígitos."_s}}) {
            servidor_->restaura(u"/ManagerAPIWeb/nfe/xml"_s);
            servidor_->setDelimitador(delimitador);
            servidor_->limpaChamadas();
            Parametros(u"127.0.0.1"_s, QString::number(servidor_->porta()), delimitador, 2, 0);
            test::ScriptedUi ui;
            std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo());
            d->edt_ChaveAcesso->setText(chave);
            EXPECT_EQ(Importa(*d).classe, QString());
            // One recorded call proves that the malformed key is sent to the manager and not
            // stopped by the dialog.
            ASSERT_EQ(servidor_->chamadas().size(), 1);
            EXPECT_EQ(servidor_->chamadas()[0].campo(u"ChaveNota"_s), chave);
            ASSERT_EQ(ui.messages().size(), 1) << ui.texts().join(u'|');
            EXPECT_EQ(ui.messages()[0].text, esperado) << delimitador;
            EXPECT_EQ(ui.messages()[0].caption, u"Erro ao importar XML"_s);
        }
        // SetUp restores the reply of the path but not the delimiter, so the usual one is put back
        // here for the tests that follow.
        servidor_->setDelimitador(u"|"_s);
    }
    {
        // An HTTP error status is a failure, told with the server and the status, never the login.
        servidor_->substitui(u"/ManagerAPIWeb/nfe/xml"_s, {503, "indisponivel", 0});
        test::ScriptedUi ui;
        std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo());
        d->edt_ChaveAcesso->setText(kChave400);
        EXPECT_EQ(Importa(*d).classe, QString());
        ASSERT_EQ(ui.messages().size(), 1);
        // Only the status number is looked for, which leaves the wording of the message free.
        // SemSenha then checks that the login did not slip into it.
        EXPECT_TRUE(ui.messages()[0].text.contains(u"503"_s)) << ui.messages()[0].text;
        SemSenha(ui);
    }
}

// Both routes end in the same check. An NF-e is asked for by its key, while a CT-e is given as a
// file path, so its key can come only from the document; the second stored note must therefore
// carry the key written inside cte300.xml.
TEST_F(DadosXml, AKeyAlreadyImportedIsRefusedForAnNFeAndForACTe)
{
    QTemporaryDir pasta;
    const QString cte = pasta.filePath(u"cte300.xml"_s);
    Grava(cte, Fixture("cte300.xml"));
    const QString chaveCte = u"35190712345678000195570010000003001000003009"_s;
    banco_->exec(u"INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_entrada, chave_acesso_nfe)"
                 " VALUES (919001, 91, 601, '2026-12-20', :a), (919002, 91, 300, '2026-12-21', :b)"_s,
                 {{u"a"_s, kChave400}, {u"b"_s, chaveCte}});
    const struct {
        bool cte;
        QString texto;
        const char* esperado;
    } casos[] = {
        {false, kChave400, "Documento: 601\r\nData de Entrada: 20/12/2026"},
        {true, cte, "Documento: 300\r\nData de Entrada: 21/12/2026"},
    };
    for (const auto& c : casos) {
        test::ScriptedUi ui;
        std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo(c.cte));
        d->edt_ChaveAcesso->setText(c.texto);
        EXPECT_EQ(Importa(*d).classe, QString()) << c.texto;
        // The message names the earlier note by its number and entry date, the date turned from
        // 2026-12-20 into 20/12/2026. Comparing the whole list also proves that nothing else was
        // told.
        EXPECT_EQ(ui.texts(), QStringList{u"Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\n\r\n"_s
                                          + QString::fromLatin1(c.esperado)});
    }
    // The key asked is the document's; an empty one is never asked: notes without a key (manual
    // ones, old paper notes) are no earlier import of anything.
    banco_->exec(u"INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_entrada, chave_acesso_nfe)"
                 " VALUES (919003, 91, 77, '2026-12-22', '')"_s);
    // A note with an empty key has just been stored for this company, so a plain comparison of
    // keys would find it. The empty key and the single blank must both return no text, which means
    // that there is no earlier import.
    EXPECT_EQ(TF_Dados_XML_Novo::notaJaImportada(*banco_, 91, QString()), QString());
    EXPECT_EQ(TF_Dados_XML_Novo::notaJaImportada(*banco_, 91, u" "_s), QString());
    EXPECT_EQ(TF_Dados_XML_Novo::notaJaImportada(*banco_, 92, kChave400), QString()) << "another company's note";
    EXPECT_TRUE(TF_Dados_XML_Novo::notaJaImportada(*banco_, 91, kChave400).endsWith(u"Documento: 601\r\nData de Entrada: 20/12/2026"_s));
    // Left in place, note 919001 would make later imports of kChave400 for company 91 end in the
    // duplicate message, and other tests would fail.
    banco_->exec(u"DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada IN (919001, 919002, 919003)"_s);
}

// The first two cases use the same document with a foreign recipient and differ only in the
// environment: 1 refuses it, 2 lets it through. The third shows that 1 accepts the right
// recipient, and the fourth changes the issuer so that no supplier matches.
TEST_F(DadosXml, TheRecipientIsCheckedInProductionOnlyAndTheSupplierMustExist)
{
    QByteArray outroDestino = Fixture("nfe400_regime_normal.xml");
    // The replacement needs the two tags side by side, exactly as the fixture has them. If the
    // fixture were laid out again, nothing would be replaced, the recipient would match and the
    // first case would fail by opening the form.
    outroDestino.replace("<dest><CNPJ>98765432000110", "<dest><CNPJ>98765432000291");
    QByteArray semFornecedor = Fixture("nfe400_regime_normal.xml");
    semFornecedor.replace("<emit><CNPJ>11222333000181", "<emit><CNPJ>55666777000190");
    const QString chave = u"50261211222333000181550010000006991000006994"_s;
    const struct {
        QByteArray documento;
        int ambiente;
        const char* classe;
        const char* mensagem;
        const char* titulo;
    } casos[] = {
        {outroDestino, 1, "", "CNPJ do Destinatário da Nota não confere com a Empresa selecionada.", "Erro"},
        {outroDestino, 2, "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", "", ""},
        {Fixture("nfe400_regime_normal.xml"), 1, "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo", "", ""},
        {semFornecedor, 2, "", "Fornecedor não cadastrado", "Importação XML"},
    };
    for (const auto& c : casos) {
        servidor_->defineDocumento({.chave = chave, .xml = QString::fromUtf8(c.documento)});
        Parametros(u"127.0.0.1"_s, QString::number(servidor_->porta()), u"|"_s, c.ambiente, 0);
        test::ScriptedUi ui;
        std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo());
        d->edt_ChaveAcesso->setText(chave);
        EXPECT_EQ(Importa(*d).classe, QString::fromLatin1(c.classe)) << c.mensagem << ui.texts().join(u'|');
        // An empty expected message stands for a silent import: the form opens and the message
        // list must be empty.
        if (*c.mensagem) {
            ASSERT_EQ(ui.messages().size(), 1) << c.mensagem;
            EXPECT_EQ(ui.messages()[0].text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(ui.messages()[0].caption, QString::fromUtf8(c.titulo));
        } else {
            EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|');
        }
    }
}

TEST_F(DadosXml, ACTeFileGetsItsExtensionAndAMissingFileIsRefused)
{
    QTemporaryDir pasta;
    Grava(pasta.filePath(u"cte400_normal.xml"_s), Fixture("cte400_normal.xml"));
    Grava(pasta.filePath(u"cte104.xml"_s), Fixture("cte104.xml"));
    {
        test::ScriptedUi ui;
        std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo(true));
        EXPECT_EQ(d->lblComando->text(), u"Arquivo XML"_s);
        // The name is typed without its extension. The import must find cte400_normal.xml and
        // leave the completed name in the edit.
        d->edt_ChaveAcesso->setText(pasta.filePath(u"cte400_normal"_s));
        EXPECT_EQ(Importa(*d).classe, u"TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"_s) << ui.texts().join(u'|');
        EXPECT_EQ(d->edt_ChaveAcesso->text(), pasta.filePath(u"cte400_normal.xml"_s));
        // The same dialog is used for a second file, so the first import must leave it fit for
        // another one. Version 4.00 opens the newest form and 1.04 the oldest.
        d->edt_ChaveAcesso->setText(pasta.filePath(u"cte104.xml"_s));
        EXPECT_EQ(Importa(*d).classe, u"TF_Nota_Entrada_DE_PARA_Produtos"_s) << ui.texts().join(u'|');
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|');
        EXPECT_TRUE(servidor_->chamadas().isEmpty()) << "a file goes to no server";
    }
    {
        test::ScriptedUi ui;
        std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo(true));
        d->edt_ChaveAcesso->setText(pasta.filePath(u"nenhum"_s));
        EXPECT_EQ(Importa(*d).classe, QString());
        EXPECT_EQ(ui.texts(), QStringList{u"Arquivo Inexistente !"_s});
        // The extension is added before the file is looked for, so the edit shows the completed
        // name even though the import was refused.
        EXPECT_EQ(d->edt_ChaveAcesso->text(), pasta.filePath(u"nenhum.xml"_s));
    }
}

// Two files carry the key in their names and a third does not; a_ is version 2.00 and b_ is 3.00,
// so the class of the form tells which one was picked. The move is a separate step from the
// import, and the test calls it directly.
TEST_F(DadosXml, AFolderImportsTheLastNameWithTheKeyAndMovesItAfterTheSave)
{
    QTemporaryDir raiz;
    const QString origem = raiz.filePath(u"entrada"_s), backup = raiz.filePath(u"backup/novo"_s);
    QDir().mkpath(origem);
    const QString chave = u"35190712345678000195570010000003001000003009"_s;
    Grava(origem + u"/a_"_s + chave + u".xml"_s, Fixture("cte200.xml"));
    Grava(origem + u"/b_"_s + chave + u".xml"_s, Fixture("cte300.xml"));
    Grava(origem + u"/outro.xml"_s, Fixture("cte104.xml"));
    // The failing move has to come first: it must leave the source in place, and the second pass
    // imports that same file again. In the other order the second pass would find a_ as the only
    // file with the key.
    for (bool falha : {true, false}) {
        test::ScriptedUi ui;
        std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo(true, true));
        EXPECT_TRUE(d->edtCaminhoBackup->isVisibleTo(d.get()));
        d->edt_ChaveAcesso->setText(origem);
        d->edtCaminhoBackup->setText(backup);
        d->edtChaveAcesso->setText(chave);
        // The save of the form moves the file; here the step the save runs, after its modal run.
        const Resultado r = Importa(*d);
        EXPECT_EQ(r.classe, u"TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"_s) << "b_ (3.00), not a_ (2.00)" << ui.texts().join(u'|');
        EXPECT_EQ(d->R, u"b_"_s + chave + u".xml"_s);
        // The path backup/novo has two levels and neither exists at the start, so the import must
        // create both before any file is moved.
        EXPECT_TRUE(QDir(backup).exists()) << "the backup folder is made";
        const QString destino = backup + u"/b_"_s + chave + u".xml"_s;
        if (falha) {
            // Something in the way of the copy: the source stays where it was.
            QDir().mkpath(destino);
            // A directory with the very name of the target file blocks the copy. The move must
            // throw and must not have removed the source first, or the document would be lost.
            EXPECT_THROW(d->moverXML(), platform::Error);
            EXPECT_TRUE(QFileInfo::exists(origem + u"/b_"_s + chave + u".xml"_s));
            QDir(destino).removeRecursively();
            continue;
        }
        d->moverXML();
        EXPECT_FALSE(QFileInfo::exists(origem + u"/b_"_s + chave + u".xml"_s));
        // Although a_ carries the same key, the move takes just the file that was imported, and
        // the copy is compared byte by byte with the fixture.
        EXPECT_TRUE(QFileInfo::exists(origem + u"/a_"_s + chave + u".xml"_s));
        QFile movido(destino);
        ASSERT_TRUE(movido.open(QIODevice::ReadOnly));
        EXPECT_EQ(movido.readAll(), Fixture("cte300.xml"));
    }
    {
        // No name holds the key.
        test::ScriptedUi ui;
        std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo(true, true));
        d->edt_ChaveAcesso->setText(origem);
        d->edtCaminhoBackup->setText(backup);
        // Long enough to pass the check that refuses "3519" in the next test, so the search of the
        // folder is really reached and is what reports the failure.
        d->edtChaveAcesso->setText(u"35000000000000000000000000000000000000000000"_s);
        EXPECT_EQ(Importa(*d).classe, QString());
        EXPECT_EQ(ui.texts(), QStringList{u"Arquivo xml não encontrado!"_s});
    }
}

// Each row for the folder mode fills in one field more than the row before, so that the next check
// in the sequence is the one that speaks. The single blank in the first row shows that a key made
// of blanks counts as empty.
TEST_F(DadosXml, TheRefusalsBeforeReadingInTheirOrder)
{
    const struct {
        bool cte, pasta;
        const char *caminho, *backup, *chave, *mensagem;
    } casos[] = {
        {false, false, " ", "", "", "É necessário informar uma chave de acesso! Por favor Verifique!"},
        {true, false, "", "", "", "É necessário informar um arquivo XML CTe válido! Por favor Verifique!"},
        {true, true, "", "", "", "É necessário informar o caminho! Por favor Verifique!"},
        {true, true, "/tmp", "", "", "É necessário informar o caminho de backup dos arquivos! Por favor Verifique!"},
        {true, true, "/tmp", "/tmp/b", "", "É necessário informar a chave a ser localizada! Por favor Verifique!"},
        {true, true, "/tmp", "/tmp/b", "3519", "Informe uma chave válida! Por favor Verifique!"},
    };
    for (const auto& c : casos) {
        test::ScriptedUi ui;
        std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo(c.cte, c.pasta));
        d->edt_ChaveAcesso->setText(QString::fromUtf8(c.caminho));
        d->edtCaminhoBackup->setText(QString::fromUtf8(c.backup));
        d->edtChaveAcesso->setText(QString::fromUtf8(c.chave));
        EXPECT_EQ(Importa(*d).classe, QString());
        EXPECT_EQ(ui.texts(), QStringList{QString::fromUtf8(c.mensagem)});
    }
}

TEST_F(DadosXml, TheSixSettingsAreRefusedInOrder)
{
    const char* colunas[] = {"xml_host", "xml_porta", "xml_grupo", "xml_usuario", "xml_senha", "edoc_delimitador"};
    const char* mensagens[] = {"Atenção! Host não configurado!",    "Atenção! Porta não configurada!",
                               "Atenção! Grupo não configurado!",   "Atenção! Usuario não configurado!",
                               "Atenção! Senha não configurada!",   "Atenção! Delimitador não configurado!"};
    // Each column emptied from the last to the first: the first missing one speaks.
    for (int i = 5; i >= 0; --i) {
        // The emptied columns add up. The first pass clears the delimiter alone and its message
        // appears; the next clears the password as well, and the password must now speak first; in
        // the last pass all six are NULL and the host is named. This proves the order of the
        // checks as well as their texts.
        banco_->exec(u"UPDATE tulva_nfe.parametros SET "_s + QString::fromLatin1(colunas[i]) + u" = NULL WHERE codigo_empresa = 91"_s);
        // Built without the Dialogo helper, since Prepara is expected to throw and its exception
        // has to be caught here.
        TF_Dados_XML_Novo d(*banco_);
        try {
            d.Prepara(91);
            ADD_FAILURE() << "no refusal for " << colunas[i];
        } catch (const platform::Error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(mensagens[i]));
        }
    }
    TF_Dados_XML_Novo d(*banco_);
    EXPECT_THROW(d.Prepara(92), platform::Error); // no row: the host first
}

TEST_F(DadosXml, OpenedForTheEntryNoteListTheTypeIsCTeAndFixed)
{
    const struct {
        bool lista;
        bool cte, tipoLivre;
        const char* rotulo;
    } casos[] = {
        {true, true, false, "Arquivo XML"},
        {false, false, true, "Chave de Acesso"},
    };
    for (const auto& c : casos) {
        TF_Dados_XML_Novo d(*banco_);
        // Must be set before Prepara, which reads it to choose the document type and to decide
        // whether the user may change it.
        d.FNotaEntradaNovo = c.lista;
        d.rbCTe->setChecked(!c.cte); // whatever was chosen before, preparing decides
        d.Prepara(91);
        EXPECT_EQ(d.rbCTe->isChecked(), c.cte) << c.lista;
        EXPECT_EQ(d.rbNFe->isChecked(), !c.cte) << c.lista;
        EXPECT_EQ(d.RGPTIPO->isEnabled(), c.tipoLivre) << c.lista;
        EXPECT_EQ(d.RGTipoImportacao->isEnabled(), c.cte) << "the import type follows CTe";
        EXPECT_EQ(d.lblComando->text(), QString::fromUtf8(c.rotulo));
        EXPECT_EQ(d.rbArquivo->isChecked(), true);
    }
}

TEST_F(DadosXml, InDeveloperModeTheFileNameIsTypedIntoTheKeyEdit)
{
    // The NF-e key edit takes a key's 44 characters; in developer mode it takes the local file's
    // name instead, typed there, longer than a key and without extension, and the file is read
    // and checked as the manager's reply would be (its own key against the notes).
    QTemporaryDir pasta;
    const QString nome = pasta.filePath(u"um_nome_de_arquivo_bem_mais_longo_que_uma_chave_nfe310"_s);
    ASSERT_GT(nome.size(), 44);
    Grava(nome + u".xml"_s, Fixture("nfe310.xml"));
    // The mode must be allowed by the configuration, and the setting lasts as long as this object.
    // The keystroke further down then switches the mode on in the dialog itself.
    test::ConfiguracaoDaVez ligado({{u"xml_import/modo_desenvolvedor"_s, 1}});
    std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo());
    // Typed key by key, as a user would do it, so the length limit of the edit applies: with the
    // mode off just the first 44 characters arrive.
    QTest::keyClicks(d->edt_ChaveAcesso, nome);
    EXPECT_EQ(d->edt_ChaveAcesso->text(), nome.left(44)) << "a key's length while the mode is off";
    d->edt_ChaveAcesso->clear();
    QTest::keyClick(d.get(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    // An ASSERT, because with the mode off the edit would cut the name again and the rest of the
    // test would say nothing.
    ASSERT_TRUE(d->vAtivaModoDesenvolvedor);
    QTest::keyClicks(d->edt_ChaveAcesso, nome);
    EXPECT_EQ(d->edt_ChaveAcesso->text(), nome);
    {
        test::ScriptedUi ui;
        EXPECT_EQ(Importa(*d).classe, u"TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"_s) << ui.texts().join(u'|');
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|');
        EXPECT_TRUE(servidor_->chamadas().isEmpty()) << "no request in developer mode";
    }
    // The stored note carries the key found inside nfe310.xml, not the file's name. The next
    // import uses the same dialog without typing again, and what changes its result from success
    // to refusal is this row.
    banco_->exec(u"INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, data_entrada, chave_acesso_nfe)"
                 " VALUES (919004, 91, 310, '2026-12-23', :chave)"_s,
                 {{u"chave"_s, kChave310}});
    {
        test::ScriptedUi ui;
        EXPECT_EQ(Importa(*d).classe, QString());
        EXPECT_EQ(ui.texts(), QStringList{u"Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\n\r\n"
                                          "Documento: 310\r\nData de Entrada: 23/12/2026"_s});
    }
    banco_->exec(u"DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 919004"_s);
}

TEST_F(DadosXml, TheRememberedFoldersAreThisUsersFile)
{
    EXPECT_EQ(TF_Dados_XML_Novo::carregarRegistro(u"nenhum"_s), QString());
    std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo(true));
    d->edt_ChaveAcesso->setText(u"/dados/cte/arquivo"_s);
    QFocusEvent sai(QEvent::FocusOut); // leaving the edit appends the extension and remembers the name
    // The event is sent directly, so the code that runs on leaving the edit is reached at once,
    // without a shown window or real focus.
    QCoreApplication::sendEvent(d->edt_ChaveAcesso, &sai);
    EXPECT_EQ(d->edt_ChaveAcesso->text(), u"/dados/cte/arquivo.xml"_s);
    EXPECT_EQ(TF_Dados_XML_Novo::carregarRegistro(u"caminho"_s), u"/dados/cte/arquivo.xml"_s);
    d->show();
    // Saved after the dialog was made, so choosing the folder option below has to read the values
    // again; it replaces the CT-e file name that the edit held until then.
    TF_Dados_XML_Novo::salvarRegistro(u"/dados/entrada"_s, u"caminho"_s);
    TF_Dados_XML_Novo::salvarRegistro(u"/dados/backup"_s, u"caminhoBackup"_s);
    const QSettings arquivo(config_->filePath(u"tulva/preferencias.ini"_s), QSettings::IniFormat);
    EXPECT_EQ(arquivo.value(u"preferencias/NotaEntradaImportacaoXML/caminho"_s).toString(), u"/dados/entrada"_s);
    EXPECT_EQ(arquivo.value(u"preferencias/NotaEntradaImportacaoXML/caminhoBackup"_s).toString(), u"/dados/backup"_s);
    d->rbPasta->setChecked(true);
    EXPECT_EQ(d->lblComando->text(), u"Caminho"_s);
    EXPECT_EQ(d->edt_ChaveAcesso->text(), u"/dados/entrada"_s);
    EXPECT_EQ(d->edtCaminhoBackup->text(), u"/dados/backup"_s);
    // The dialog was shown earlier because isVisible is false for any child of a hidden window,
    // and this check would then pass without proving anything.
    EXPECT_FALSE(d->b_arquivo->isVisible());
    d->hide();
}

TEST_F(DadosXml, DeveloperModeOnlyWhereTheInstallationAllowsIt)
{
    QTemporaryDir pasta;
    Grava(pasta.filePath(u"local.xml"_s), Fixture("nfe310.xml"));
    const auto alterna = [](TF_Dados_XML_Novo& d, Qt::KeyboardModifiers m) { QTest::keyClick(&d, Qt::Key_M, m); };
    {
        // The first dialog is made before the configuration allows the mode, so the right keys
        // must change neither the flag nor the window title.
        std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo());
        alterna(*d, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_FALSE(d->vAtivaModoDesenvolvedor);
        EXPECT_EQ(d->windowTitle(), u"Dados XML"_s);
    }
    test::ConfiguracaoDaVez ligado({{u"xml_import/modo_desenvolvedor"_s, 1}});
    test::ScriptedUi ui;
    std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo());
    // With Alt added the combination is not the right one, so the modifiers have to match exactly
    // and not merely include Ctrl and Shift.
    alterna(*d, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_FALSE(d->vAtivaModoDesenvolvedor);
    alterna(*d, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(d->vAtivaModoDesenvolvedor);
    EXPECT_EQ(d->windowTitle(), u"Dados XML - Modo Desenvolvedor Ativado"_s);
    d->edt_ChaveAcesso->setText(pasta.filePath(u"local"_s));
    EXPECT_EQ(Importa(*d).classe, u"TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo"_s) << ui.texts().join(u'|');
    EXPECT_TRUE(servidor_->chamadas().isEmpty());
    // Off again at each show.
    d->show();
    // Showing the dialog resets the mode and the title, so a window opened again never starts in
    // developer mode, even where the installation allows it.
    EXPECT_FALSE(d->vAtivaModoDesenvolvedor);
    EXPECT_EQ(d->windowTitle(), u"Dados XML"_s);
    d->hide();
}

TEST_F(DadosXml, PicturesOfTheThreeModes)
{
    std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo());
    d->show();
    d->edt_ChaveAcesso->setText(kChave400);
    test::SalvaRetrato(*d, u"dados-xml-nfe.png"_s);
    d->rbCTe->setChecked(true);
    d->edt_ChaveAcesso->setText(u"/dados/cte/cte400_normal.xml"_s);
    EXPECT_TRUE(d->b_arquivo->isVisible());
    EXPECT_FALSE(d->edtCaminhoBackup->isVisible());
    test::SalvaRetrato(*d, u"dados-xml-cte-arquivo.png"_s);
    d->rbPasta->setChecked(true);
    d->edtChaveAcesso->setText(u"35190712345678000195570010000003001000003009"_s);
    EXPECT_TRUE(d->edtCaminhoBackup->isVisible());
    test::SalvaRetrato(*d, u"dados-xml-cte-pasta.png"_s);
    d->hide();
}

} // namespace

namespace {

// The DANFE with the desktop's opener replaced by a recording routine.
class DanfeXml : public DadosXml {
protected:
    void SetUp() override
    {
        // The base setup runs first because the DANFE is fetched with the same settings row. It
        // restores the reply of the XML path alone, so this class restores the two paths it
        // changes in TearDown.
        DadosXml::SetUp();
        abertos_.clear();
        // The routine captures this test object and answers true, as if the desktop had opened the
        // file. TearDown must remove it before the object is destroyed, or a later call would
        // reach a dead test.
        frame::DefineAbridorArquivo([this](const QString& arquivo) {
            abertos_ << arquivo;
            return true;
        });
    }
    void TearDown() override
    {
        frame::DefineAbridorArquivo({});
        servidor_->restaura(u"/ManagerAPIWeb/nfe/imprime"_s);
        servidor_->restaura(u"/pdf/"_s + kChave400 + u".pdf"_s);
    }
    QStringList abertos_;
};

TEST_F(DanfeXml, ThePdfTheManagerNamesIsWrittenUnderTheKeyAndOpened)
{
    // Through the import form's "&DANFE", as the user reaches it after the dialog opened the form.
    test::ScriptedUi ui;
    std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo());
    d->edt_ChaveAcesso->setText(kChave400);
    // Importa is not used here because the button has to be pressed while the form is alive, which
    // is during its modal run.
    d->aoMostrarImportacao = [](JanelaImportacao& j) { j.btnPreview->click(); };
    try {
        d->B_ImportaClick();
    } catch (const platform::Abort&) {
    }
    ASSERT_EQ(abertos_.size(), 1) << ui.texts().join(u'|');
    EXPECT_EQ(QFileInfo(abertos_[0]).fileName(), kChave400 + u".pdf"_s);
    QFile pdf(abertos_[0]);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    const auto chamadas = servidor_->chamadas();
    ASSERT_EQ(chamadas.size(), 3); // the XML, the address, the PDF
    EXPECT_EQ(chamadas[1].caminho, u"/ManagerAPIWeb/nfe/imprime"_s);
    // The reply to this request is an address and not the document itself; a third request then
    // fetches the PDF from that address.
    EXPECT_EQ(chamadas[1].consulta, ("ChaveNota=" + kChave400 + u"&Url=1"_s).toUtf8());
    EXPECT_TRUE(chamadas[1].basicaAceita);
    EXPECT_EQ(chamadas[2].caminho, u"/pdf/"_s + kChave400 + u".pdf"_s);
    // The same key again: the same file, written anew.
    AbreDanfe(*banco_, 91, kChave400);
    // value(1) gives an empty text if nothing was opened the second time, so the comparison fails
    // without an access past the end of the list.
    EXPECT_EQ(abertos_.value(1), abertos_[0]);
}

TEST_F(DanfeXml, AForeignAddressABodyThatIsNoPdfAndAKeyWithLettersAreRefused)
{
    // Turns the outcome into a text: the error's message, or "(aberto)" when nothing was thrown,
    // which matches none of the expected messages.
    const auto falha = [&](const QString& chave) -> QString {
        try {
            AbreDanfe(*banco_, 91, chave);
        } catch (const platform::Error& e) {
            return QString::fromUtf8(e.what());
        }
        return u"(aberto)"_s;
    };
    // The manager names a PDF on a host other than the configured one. The address must be
    // refused, since fetching it would mean following a reply to some other server.
    servidor_->substitui(u"/ManagerAPIWeb/nfe/imprime"_s, {200, "http://192.0.2.10:8080/pdf/x.pdf", 0});
    EXPECT_TRUE(falha(kChave400).startsWith(u"O DANFE não foi obtido: o endereço do PDF não é do servidor do Manager eDoc"_s))
        << falha(kChave400);
    // The proper address is needed again, or the next case would stop at the address check and
    // never reach the body that is not a PDF.
    servidor_->restaura(u"/ManagerAPIWeb/nfe/imprime"_s);
    servidor_->substitui(u"/pdf/"_s + kChave400 + u".pdf"_s, {200, "<html>erro</html>", 0});
    EXPECT_EQ(falha(kChave400), u"O DANFE não foi obtido: o arquivo recebido não é um PDF"_s);
    servidor_->limpaChamadas();
    // This is kChave400 with its last digit replaced by a letter. It still has 44 characters, so a
    // check of the length alone would accept it; the empty call list proves that the refusal comes
    // before any request.
    EXPECT_EQ(falha(u"5026121122233300018155001000000601100000601X"_s),
              u"A chave de acesso \"5026121122233300018155001000000601100000601X\" não tem 44 dígitos: o DANFE não foi pedido."_s);
    EXPECT_TRUE(servidor_->chamadas().isEmpty());
    EXPECT_TRUE(abertos_.isEmpty());
}

} // namespace

namespace {

// The word boxes of a PDF's first page as pdftotext -bbox gives them, in millimetres.
struct Palavra {
    QString texto;
    double x, y, fim; // left, top and right
};
// Needs the pdftotext program. If it is missing or takes more than a minute, the list comes back
// empty, and the caller asserts on that so the cause is clear.
QList<Palavra> Palavras(const QString& pdf)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-bbox"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, u"-"_s});
    if (!p.waitForFinished(60000)) return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression kPalavra(uR"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re"_s);
    QList<Palavra> lista;
    for (auto it = kPalavra.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // The boxes are given in points, 72 to the inch, so a value of 72 becomes 25.4 mm. The
        // results can then be compared directly with the layout's measures.
        const auto mm = [&](int i) { return m.captured(i).toDouble() * 25.4 / 72; };
        lista.append({m.captured(4), mm(1), mm(2), mm(3)});
    }
    return lista;
}

// The preview as the user would close it, keeping what it was shown.
class PreviewGravado : public platform::PrintServices {
public:
    // Registers itself as the print services while it lives and sets them back to none when
    // destroyed. In the test it is declared before the dialog, so it outlives the dialog and its
    // forms.
    PreviewGravado() { platform::setPrintServices(this); }
    ~PreviewGravado() override { platform::setPrintServices(nullptr); }
    bool choosePrinter(platform::PrinterChoice&, bool, bool) override { return false; }
    std::optional<platform::PrinterChoice> preview(const platform::PageSource& paginas, const QString& titulo, bool) override
    {
        titulos << titulo;
        // When the pages are not a rendered report, or there are none, an empty list is stored.
        // Titles and texts thus stay the same length, one entry for each preview.
        const auto* relatorio = dynamic_cast<const platform::RenderedReport*>(&paginas);
        textos << (relatorio && relatorio->pageCount() > 0 ? relatorio->pageTexts(0) : QStringList());
        return std::nullopt;
    }
    QStringList titulos;
    QList<QStringList> textos;
};

// The three inserted records differ in one respect each: CARLA's belongs to the company and the
// day, DIEGO's to company 92, EDSON's to the day before. Names on the page therefore show which
// filter failed.
TEST_F(DadosXml, PrintingDivergencesFromTheNewestAndTheOldestFormShowsTheCompanysDay)
{
    // "&Imprimir Divergencias" stays hidden; B_NovoClick of the form the dialog opened shows the
    // report of the dialog's company and of today, in the newest form and in the oldest (NF-e
    // 2.00 and CT-e 1.04).
    const QDate hoje = QDate::currentDate();
    banco_->exec(u"INSERT INTO tulva_mat.divergencias_sefaz (codigo_retorno_sefaz, descricao_sefaz) VALUES"
                 " (9311, 'DESTINATARIO DIVERGENTE') ON CONFLICT DO NOTHING"_s);
    // Clears what an interrupted earlier run may have left, which would otherwise make the insert
    // clash on its ids.
    banco_->exec(u"DELETE FROM tulva_mat.divergencia_xml WHERE id_divergencia_xml BETWEEN 93101 AND 93103"_s);
    banco_->exec(u"INSERT INTO tulva_mat.divergencia_xml (id_divergencia_xml, data_importacao, usuario_importacao, chave_nfe,"
                 " codigo_retorno_sefaz, codigo_empresa) VALUES"
                 " (93101, :hoje, 'CARLA', :chave, 9311, 91), (93102, :hoje, 'DIEGO', :chave, 9311, 92),"
                 " (93103, :ontem, 'EDSON', :chave, 9311, 91)"_s,
                 {{u"hoje"_s, QDateTime(hoje, QTime(9, 30))}, {u"ontem"_s, QDateTime(hoje.addDays(-1), QTime(9, 30))},
                  {u"chave"_s, kChave310}});
    // The cleanup sits in a destructor so that it also runs when an ASSERT leaves the test early.
    struct Limpa {
        platform::Connection& banco;
        ~Limpa() { banco.exec(u"DELETE FROM tulva_mat.divergencia_xml WHERE id_divergencia_xml BETWEEN 93101 AND 93103"_s); }
    } limpa{*banco_};
    QTemporaryDir pasta;
    Grava(pasta.filePath(u"cte104.xml"_s), Fixture("cte104.xml"));
    const struct {
        bool cte;
        QString texto;
        const char* classe;
    } casos[] = {
        {false, kChave400, "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo"},
        {false, kChave200, "TF_Nota_Entrada_DE_PARA_Produtos"},
        {true, pasta.filePath(u"cte104.xml"_s), "TF_Nota_Entrada_DE_PARA_Produtos"},
    };
    for (const auto& c : casos) {
        test::ScriptedUi ui;
        PreviewGravado preview;
        std::unique_ptr<TF_Dados_XML_Novo> d(Dialogo(c.cte));
        d->edt_ChaveAcesso->setText(c.texto);
        QString classe;
        d->aoMostrarImportacao = [&](JanelaImportacao& j) {
            classe = QString::fromLatin1(j.metaObject()->className()).section(u"::"_s, -1);
            EXPECT_FALSE(j.B_Novo->isVisibleTo(&j));
            EXPECT_EQ(j.B_Novo->text(), u"&Imprimir Divergencias"_s);
            // The button is hidden, so its handler is called directly, inside the hook, because
            // the form does not outlive its modal run.
            j.B_NovoClick();
        };
        try {
            d->B_ImportaClick();
        } catch (const platform::Abort&) {
        }
        EXPECT_EQ(classe, QString::fromLatin1(c.classe)) << ui.texts().join(u'|');
        ASSERT_EQ(preview.textos.size(), 1) << c.texto << ui.texts().join(u'|');
        EXPECT_EQ(preview.titulos[0], u"RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA"_s);
        const QStringList& t = preview.textos[0];
        EXPECT_TRUE(t.contains(u"CARLA"_s)) << c.texto << t.join(u'|');
        EXPECT_TRUE(t.contains(u"DESTINATARIO DIVERGENTE"_s));
        EXPECT_FALSE(t.contains(u"DIEGO"_s)) << "another company's";
        EXPECT_FALSE(t.contains(u"EDSON"_s)) << "another day's";
        EXPECT_TRUE(t.contains(u"Usuário: "_s + frame::UsuarioBanco(*banco_)));
    }
}

TEST_F(DadosXml, TheDivergenceReportListsTheDaysRecordsAtTheirPositions)
{
    const QDate hoje = QDate::currentDate();
    banco_->exec(u"INSERT INTO tulva_mat.divergencias_sefaz (codigo_retorno_sefaz, descricao_sefaz) VALUES"
                 " (9301, 'CNPJ DO EMITENTE DIVERGENTE'), (9302, 'VALOR TOTAL DIVERGENTE'), (9303, NULL)"
                 " ON CONFLICT DO NOTHING"_s);
    // Of the five records the report lists two, 93001 and 93002, which the count of keys below
    // confirms. Besides the other day and the other company, 93005 is left out too, because its
    // code has a NULL description.
    banco_->exec(u"INSERT INTO tulva_mat.divergencia_xml (id_divergencia_xml, data_importacao, usuario_importacao, chave_nfe,"
                 " codigo_retorno_sefaz, codigo_empresa) VALUES"
                 " (93001, :hoje8, 'ANA', :chave, 9301, 91),"      // listed
                 " (93002, :hoje17, 'BRUNO', :chave, 9302, 91),"   // listed: the whole day, not only 00:00
                 " (93003, :ontem, 'ANA', :chave, 9301, 91),"      // another day
                 " (93004, :hoje8, 'ANA', :chave, 9301, 92),"      // another company
                 " (93005, :hoje8, 'ANA', :chave, 9303, 91)"_s,    // a code without description
                 {{u"hoje8"_s, QDateTime(hoje, QTime(8, 15))}, {u"hoje17"_s, QDateTime(hoje, QTime(17, 40))},
                  {u"ontem"_s, QDateTime(hoje.addDays(-1), QTime(9, 0))}, {u"chave"_s, kChave400}});
    RelatorioDivergencia relatorio(*banco_);
    int leituras = 0;
    // Counts how often the logo is asked for. The report is built twice from one object, and a
    // count of 1 shows that the image is kept between builds.
    relatorio.setCarregaLogotipo([&] {
        ++leituras;
        QImage logo(40, 14, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        return logo;
    });
    // The moment of printing is passed in, so the footer's date and time can be compared exactly
    // and do not depend on the clock.
    const QDateTime agora(hoje, QTime(18, 0));
    const platform::RenderedReport paginas = relatorio.Monta(91, hoje, agora);
    relatorio.Monta(91, hoje, agora);
    EXPECT_EQ(leituras, 1) << "the logo is read once per report";
    ASSERT_EQ(paginas.pageCount(), 1);
    EXPECT_EQ(paginas.sheetMm, QSizeF(210, 297));

    // Placed elements: the image stretched into its box, the rows in the detail band's columns.
    bool temLogo = false;
    QStringList linhas;
    for (const platform::PlacedElement& e : paginas.pages[0]) {
        if (e.element.kind == platform::ElementKind::Image) {
            temLogo = !e.element.image.isNull();
            // Positions are the sheet's margin of 6.35 mm plus the place in the layout, so the
            // logo starts 7.45 mm from the left edge. The image of 40 by 14 pixels fills 42.9 by
            // 14.8 mm, which is not its own proportion: it is stretched to the box.
            EXPECT_NEAR(e.rect.left(), 6.35 + 1.1, 0.01);
            EXPECT_NEAR(e.rect.top(), 6.35 + 1.6, 0.01);
            EXPECT_NEAR(e.rect.width(), 42.9, 0.01);
            EXPECT_NEAR(e.rect.height(), 14.8, 0.01);
        }
        if (e.element.text == kChave400) linhas << e.element.text;
    }
    EXPECT_TRUE(temLogo);
    EXPECT_EQ(linhas, (QStringList{kChave400, kChave400}));

    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(u"divergencias.pdf"_s);
    ASSERT_TRUE(platform::exportPdf(paginas, pdf));
    const QList<Palavra> palavras = Palavras(pdf);
    ASSERT_FALSE(palavras.isEmpty()) << "pdftotext read nothing";
    // Finds the word's occurrence number vez: the counter drops only on a match, so 2 skips the
    // first one. Returns nothing when there are fewer.
    const auto primeira = [&](const QString& texto, int vez = 1) -> std::optional<Palavra> {
        for (const Palavra& p : palavras)
            if (p.texto == texto && --vez == 0) return p;
        return std::nullopt;
    };
    // Left-aligned texts begin where the layout puts them (from the left margin; from the band's
    // top, the text centred in its box, so its top a little below).
    const struct {
        const char* texto;
        int vez;
        double x, y; // the box's left and top on the sheet
    } posicoes[] = {
        {"Empresa:", 1, 0.8, 20.1},       {"FRIGORIFICO", 1, 17.5, 20.1},  {"Data", 1, 0.0, 28.0},
        {"Usuário", 1, 26.2, 28.0},       {"Cód.", 1, 49.5, 28.0},         {"Descrição", 1, 75.7, 28.0},
        {"Chave", 1, 149.2, 28.0},        {"ANA", 1, 26.2, 32.3},          {"9301", 1, 50.0, 32.3},
        {"CNPJ", 1, 75.7, 32.3},          {"BRUNO", 1, 26.2, 36.5},        {"9302", 1, 50.0, 36.5},
    };
    for (const auto& p : posicoes) {
        const auto achada = primeira(QString::fromUtf8(p.texto), p.vez);
        ASSERT_TRUE(achada) << p.texto;
        // The margins allow for the space around the glyphs. ANA, for example, has its box at 26.2
        // and 32.3, so its left edge must lie within 0.8 mm of 32.55 and its top between 38.35 and
        // 40.65.
        EXPECT_NEAR(achada->x, 6.35 + p.x, 0.8) << p.texto;
        EXPECT_GE(achada->y, 6.35 + p.y - 0.3) << p.texto;
        EXPECT_LE(achada->y, 6.35 + p.y + 2.0) << p.texto;
    }
    // The detail's key and date, the title, the footer's texts.
    // The key's box is the layout's (47.1 mm): the digits past it are cut off as the page draws.
    const auto chave = std::find_if(palavras.begin(), palavras.end(), [](const Palavra& p) { return p.texto.startsWith(u"5026121122"_s); });
    ASSERT_NE(chave, palavras.end());
    EXPECT_TRUE(kChave400.startsWith(chave->texto)) << chave->texto;
    EXPECT_NEAR(chave->x, 6.35 + 149.2, 0.8);
    EXPECT_NEAR(primeira(hoje.toString(u"dd/MM/yyyy"_s))->x, 6.35 + 1.1, 0.8);
    // Blanks are removed from both sides of the comparison, because the way an extractor splits
    // the text into words and lines is not part of the layout.
    const QString texto = test::SemBrancos(test::TextoDoPdf(pdf));
    EXPECT_TRUE(texto.contains(u"RELATÓRIODEDIVERGENCIASDAIMPORTAÇÃODOXMLDANFe-ENTRADA"_s)) << texto;
    EXPECT_TRUE(texto.contains(u"SistemasCorporativos-TULVA"_s));
    // The label appears twice in a row because the footer has two fields: one that holds just the
    // label, and one where the label is followed by the database user.
    EXPECT_TRUE(texto.contains(u"Usuário:Usuário:"_s + test::SemBrancos(frame::UsuarioBanco(*banco_))));
    EXPECT_TRUE(texto.contains(u"Emissão:"_s + agora.toString(u"dd/MM/yyyy"_s))) << texto;
    EXPECT_FALSE(texto.contains(u"93003"_s));
    const auto titulo = primeira(u"ENTRADA"_s);
    ASSERT_TRUE(titulo);
    // The title's box starts at 63.3 and is 133.3 wide. Its last word must begin in the final
    // third or so, between 169.65 and 202.95 mm, which a left-aligned title would not do.
    EXPECT_LE(titulo->x, 6.35 + 63.3 + 133.3) << "right-aligned in its box";
    EXPECT_GT(titulo->x, 6.35 + 63.3 + 100);
    const auto sistemas = primeira(u"Sistemas"_s);
    ASSERT_TRUE(sistemas);
    EXPECT_GT(sistemas->y, 297 - 6.35 - 5.3 - 0.5) << "in the footer";
    EXPECT_NEAR(primeira(u"TULVA"_s)->fim, 6.35 + 0.3 + 49.2, 0.8) << "right-aligned in its box";

    // The footer by position: the labels from the left margin, the right-aligned ones ending at
    // their box's right edge, all inside the footer band at the page's bottom.
    const double rodape = 297 - 6.35 - 5.3;
    // The word boxes are split at blanks, so a user name of several words can be looked up only by
    // its first one.
    const QString usuario = frame::UsuarioBanco(*banco_).split(u' ').first();
    // Like the search above but limited to words whose top lies in the footer band, since labels
    // such as "Usuário:" may also stand elsewhere on the page. A missing word is recorded as a
    // failure and a zeroed box is returned, so the remaining checks still run.
    const auto noRodape = [&](const QString& texto, int vez = 1) -> Palavra {
        for (const Palavra& p : palavras)
            if (p.texto == texto && p.y >= rodape - 0.3 && p.y <= rodape + 2.0 && --vez == 0) return p;
        ADD_FAILURE() << "no word " << texto << " in the footer";
        return {};
    };
    EXPECT_NEAR(noRodape(u"Usuário:"_s, 1).x, 6.35 + 52.9, 0.8);
    EXPECT_NEAR(noRodape(u"Usuário:"_s, 2).x, 6.35 + 66.9, 0.8) << "the label set before printing";
    EXPECT_GT(noRodape(usuario).x, 6.35 + 66.9 + 10) << "the database user after its label";
    EXPECT_NEAR(noRodape(u"Emissão:"_s).fim, 6.35 + 133.4 + 14.6, 0.8);
    EXPECT_GT(noRodape(agora.toString(u"dd/MM/yyyy"_s)).x, 6.35 + 149.0 - 0.8);
    EXPECT_NEAR(noRodape(agora.toString(u"HH:mm:ss"_s)).fim, 6.35 + 149.0 + 32.0, 0.8) << "the moment right-aligned in its box";
    const Palavra pagina = noRodape(u"Página"_s);
    EXPECT_NEAR(pagina.x, 6.35 + 182.6, 0.8);
    EXPECT_GT(noRodape(u"de"_s).x, pagina.fim) << "page 1 of 1 drawn whole";
    // The second "1" in the footer is the page total; it must stand to the right of "de", which
    // shows that the number is not cut off or drawn over the text.
    EXPECT_GT(noRodape(u"1"_s, 2).x, noRodape(u"de"_s).fim);

    // The header's three rules, full width, at their heights from the band's top.
    QList<double> regras;
    for (const platform::PlacedElement& e : paginas.pages[0])
        if (e.element.kind == platform::ElementKind::Line) {
            regras << e.rect.top() - 6.35;
            EXPECT_NEAR(e.rect.left(), 6.35, 0.01);
            EXPECT_NEAR(e.rect.width(), 210 - 2 * 6.35, 0.01);
        }
    ASSERT_EQ(regras.size(), 3);
    const double alturas[] = {16.9, 25.1, 32.0};
    // The rules are compared in the order in which they were placed on the page, so they must be
    // laid out from top to bottom.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(regras[i], alturas[i], 0.01) << i;
    // Must come before the empty report at the end, which relies on company 91 having no record
    // left for the day. The picture below is not affected, since its pages are already built.
    banco_->exec(u"DELETE FROM tulva_mat.divergencia_xml WHERE id_divergencia_xml BETWEEN 93001 AND 93005"_s);
    if (const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR"); !retratos.isEmpty()) {
        QImage pagina(1240, 1754, QImage::Format_RGB32); // A4 at 150 dpi
        pagina.fill(Qt::white);
        QPainter pintor(&pagina);
        paginas.paintPage(0, pintor, QRectF(0, 0, pagina.width(), pagina.height()));
        pintor.end();
        pagina.save(QDir(retratos).filePath(u"relatorio-divergencias-xml.png"_s));
    }

    // No record: the page still prints, header and footer.
    RelatorioDivergencia vazio(*banco_);
    // With no loader there is no logo either, so the last report shows that the page is built
    // without an image and without rows, column titles included.
    vazio.setCarregaLogotipo({});
    const platform::RenderedReport semLinhas = vazio.Monta(91, hoje, agora);
    ASSERT_EQ(semLinhas.pageCount(), 1);
    EXPECT_TRUE(semLinhas.pageTexts(0).contains(u"Chave NFe"_s));
}

} // namespace
