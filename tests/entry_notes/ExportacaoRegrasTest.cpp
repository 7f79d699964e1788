// The export's rules apart from its dialog: the file of a note's XML, the check a stored document
// passes before it is written, and the box that counts what the export did.
#include "entry_notes/list/ExportacaoXml.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace tulva;
using namespace tulva::entry_notes::list;

namespace {

// A fixture that cannot be opened records a failure but does not stop the test: the caller then
// gets an empty array and goes on with it. TULVA_EDOC_FIXTURES must be a quoted string, since it
// is joined to the "/" at compile time.
QByteArray Fixture(const char* nome)
{
    QFile f(QStringLiteral(TULVA_EDOC_FIXTURES "/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no fixture " << nome;
    return f.readAll();
}

// Both keys have 44 digits, so either one can stand as a well-formed but wrong key for the other's
// document.
const QString kChaveNFe = QStringLiteral("50260312345678000190550010000005011000005017");
const QString kChaveCTe = QStringLiteral("35261212345678000195570010000007011000007015");

TEST(ExportacaoXml, TheFileOfANoteIsTheBaseTheCnpjTheMonthAndTheKey)
{
    // A row with a file expects no refusal. A row without one expects a refusal, and its exact
    // text is compared only when recusa is given.
    const struct {
        const char* caso;
        const char* base;
        const char* cgc;
        QDate entrada;
        QString chave;
        const char* arquivo; // empty: refused
        const char* recusa;
    } casos[] = {
        {"punctuated CGC", "/srv/xml", "11.810.001/0001-18", QDate(2026, 1, 31), kChaveNFe,
         "/srv/xml/11810001000118/2026-01/NF50260312345678000190550010000005011000005017.xml", ""},
        {"digits as stored", "/srv/xml/", "11810001000118", QDate(2026, 2, 1), kChaveNFe,
         "/srv/xml/11810001000118/2026-02/NF50260312345678000190550010000005011000005017.xml", ""},
        {"a CNPJ with letters", "/srv/xml", "12.ABC.345/01DE-35", QDate(2026, 12, 5), kChaveCTe,
         "/srv/xml/12ABC34501DE35/2026-12/NF35261212345678000195570010000007011000007015.xml", ""},
        {"no base folder", "  ", "11810001000118", QDate(2026, 1, 1), kChaveNFe, "", "o Caminho Base não está configurado"},
        {"a CGC of punctuation only", "/srv/xml", "../.-/", QDate(2026, 1, 1), kChaveNFe, "", "a empresa não tem CNPJ"},
        {"no entry date", "/srv/xml", "11810001000118", QDate(), kChaveNFe, "", "a nota não tem data de entrada"},
        {"43 digits", "/srv/xml", "11810001000118", QDate(2026, 1, 1), kChaveNFe.left(43), "",
         "a chave de acesso \"5026031234567800019055001000000501100000501\" não tem 44 dígitos"},
        {"45 digits", "/srv/xml", "11810001000118", QDate(2026, 1, 1), kChaveNFe + u'1', "",
         "a chave de acesso \"502603123456780001905500100000050110000050171\" não tem 44 dígitos"},
        {"a key that climbs out", "/srv/xml", "11810001000118", QDate(2026, 1, 1), QStringLiteral("../../../../etc/passwd").leftJustified(44, u'0'),
         "", ""},
        {"an empty key", "/srv/xml", "11810001000118", QDate(2026, 1, 1), QString(), "", "a chave de acesso \"\" não tem 44 dígitos"},
    };
    for (const auto& c : casos) {
        // The CGC loses its punctuation but keeps its letters: 12.ABC.345/01DE-35 becomes the
        // folder 12ABC34501DE35. The month comes from the entry date, as the same key goes to
        // 2026-01 and to 2026-02 in the first two rows. A slash at the end of the base is not
        // doubled.
        const CaminhoXml r = CaminhoArquivoXml(QString::fromUtf8(c.base), QString::fromUtf8(c.cgc), c.entrada, c.chave);
        // On a refusal the path must come back empty too, so a caller has nothing to write to. Qt
        // compares a null string equal to an empty one.
        EXPECT_EQ(r.arquivo, QString::fromUtf8(c.arquivo)) << c.caso;
        if (*c.arquivo) {
            EXPECT_TRUE(r.recusa.isEmpty()) << c.caso;
            // Dropping the last part between slashes leaves /srv/xml/11810001000118/2026-01 for
            // the first row, so the folder carries no slash at its end.
            EXPECT_EQ(r.pasta, QString::fromUtf8(c.arquivo).section(u'/', 0, -2)) << c.caso;
        } else {
            EXPECT_FALSE(r.recusa.isEmpty()) << c.caso;
            // The key that climbs out is 22 characters of path filled with zeros to 44, so its
            // length alone would let it through. Its row leaves recusa empty: some reason must be
            // given, whatever its words.
            if (*c.recusa) {
                EXPECT_EQ(r.recusa, QString::fromUtf8(c.recusa)) << c.caso;
            }
        }
    }
    // Two months of one year: two folders of the same company.
    const CaminhoXml janeiro = CaminhoArquivoXml(QStringLiteral("/b"), QStringLiteral("1"), QDate(2026, 1, 10), kChaveNFe);
    const CaminhoXml fevereiro = CaminhoArquivoXml(QStringLiteral("/b"), QStringLiteral("1"), QDate(2026, 2, 10), kChaveNFe);
    EXPECT_EQ(janeiro.pasta, QStringLiteral("/b/1/2026-01"));
    EXPECT_EQ(fevereiro.pasta, QStringLiteral("/b/1/2026-02"));
}

TEST(ExportacaoXml, ADocumentIsWrittenOnlyWhenItsSchemaAndItsKeyHold)
{
    const QByteArray nfe = Fixture("nfe_autorizada.xml");
    const QByteArray cte = Fixture("cte_autorizado.xml");
    // The array is shared until it is changed, so replace works on a copy and cte stays at 4.00. A
    // text that is not found changes nothing, and the 3.00 rows would then be testing a 4.00
    // document.
    QByteArray cte300 = cte;
    cte300.replace("versao=\"4.00\"", "versao=\"3.00\"");
    QByteArray semNatureza = nfe;
    // The element must match the fixture to the letter. If its wording changes there, nothing is
    // removed and the row fails, because the whole note is accepted.
    semNatureza.replace("<natOp>Venda de producao do estabelecimento</natOp>", "");
    // The document type goes in front of the root element, in place of the fixture's own XML
    // declaration. The added text declares the entity without using it, so the declaration alone
    // must bring the refusal.
    const QByteArray comEntidade =
        "<?xml version=\"1.0\"?><!DOCTYPE nfeProc [<!ENTITY a \"aaaaaaaaaa\">]>" + nfe.mid(nfe.indexOf("<nfeProc"));
    // The expected text is only a part of the reason, which lets a row stop before details such as
    // the line number of a schema error.
    const struct {
        const char* caso;
        QByteArray documento;
        QString chave;
        const char* contem; // empty: accepted
    } casos[] = {
        {"an authorised NF-e 4.00", nfe, kChaveNFe, ""},
        {"an authorised CT-e 4.00", cte, kChaveCTe, ""},
        {"a CT-e 3.00 without its package: well-formed and of the key", cte300, kChaveCTe, ""},
        {"a CT-e 3.00 of another key", cte300, kChaveNFe, "o documento é de outra chave (CTe35261212345678000195570010000007011000007015)"},
        {"an NF-e of another note", nfe, kChaveCTe, "o documento é de outra chave"},
        {"an NF-e the layout refuses", semNatureza, kChaveNFe, "não passa no esquema procNFe_v4.00.xsd: linha"},
        {"a document cut short", nfe.left(700), kChaveNFe, "XML mal formado"},
        {"a document type with an entity", comEntidade, kChaveNFe, "DOCTYPE"},
        {"an empty document", QByteArray(), kChaveNFe, "documento vazio"},
        {"a layout of no package", QByteArray("<resNFe versao=\"1.01\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"/>"), kChaveNFe,
         "leiaute não reconhecido (resNFe versão 1.01)"},
    };
    for (const auto& c : casos) {
        // An empty reason means the document may be written. The two CT-e 3.00 rows show that the
        // key is still compared where no schema is at hand: the same bytes pass with their own key
        // and are refused with the other.
        const QString motivo = RecusaDocumento(c.documento, c.chave);
        if (!*c.contem) {
            EXPECT_TRUE(motivo.isEmpty()) << c.caso << ": " << motivo.toStdString();
        } else {
            EXPECT_TRUE(motivo.contains(QString::fromUtf8(c.contem))) << c.caso << ": " << motivo.toStdString();
        }
    }
}

TEST(ExportacaoXml, TheBoxCountsWhatWasWrittenKeptAndRefused)
{
    // Only gravados is set, so the zeros expected in the first box also hold the other counts to
    // starting at zero.
    ResultadoExportacao r;
    r.gravados = 2;
    EXPECT_EQ(MensagemExportacao(r, QStringLiteral("/srv/xml")),
              QStringLiteral("Arquivos exportados com sucesso no caminho \"/srv/xml\"!\n\n"
                             "Arquivos gravados: 2\nJá existentes (mantidos): 0\nRecusados: 0"));
    r.existentes = 1;
    // There is no separate count of refusals: one line in the list gives "Recusados: 1", changes
    // the heading, and is itself printed below the counts.
    r.recusas << QStringLiteral("Nota 1017 (chave 5026): não passa no esquema");
    EXPECT_EQ(MensagemExportacao(r, QStringLiteral("/srv/xml")),
              QStringLiteral("Exportação para o caminho \"/srv/xml\" concluída com documentos recusados!\n\n"
                             "Arquivos gravados: 2\nJá existentes (mantidos): 1\nRecusados: 1\n"
                             "Nota 1017 (chave 5026): não passa no esquema"));
}

} // namespace
