// The NF-e document blocks on small fixtures of real rows: the header of a 4.x and a 3.x company,
// a foreign recipient in homologation, billing with and without positive instalments, authorised
// readers, the refusals, the technical responsible's hash of each note in a batch of two, and the
// stored text. Each field is read back by its name and compared with the fixture's values.
#include "fiscal_docs/text/TextoNFe.h"
#include "fiscal_docs/text/EscritorTx2.h"

#include "frame/Sessao.h"
#include "platform/Error.h"
#include "support/LeiauteXsd.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using namespace tulva::fiscal_docs::text;

namespace {

// The same key stands in chave_acesso of the fixture's note 1, as the next one does for note 2.
// The two differ only in the note number (604, 605) and in the last digit, so a hash taken from
// the wrong note of a batch shows up at once. Change a key in both places or the hash checks fail.
const char* const kChave1 = "41180678393592000146558900000006041028190697";
const char* const kChave2 = "41180678393592000146558900000006051028190690";

// Every test works inside one transaction: SetUp opens it and inserts the base rows, the test adds
// or updates what its case needs, and TearDown rolls all of it back. That is why the tests can
// reuse the same fixed ids (8, 11, 15) and delete or overwrite settings without touching one
// another.
class TextoNFeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        // Runs before begin(), so what the session preparation does lies outside the transaction
        // that TearDown undoes.
        frame::PreparaSessao(*banco, 1);
        banco->begin();
        // Company 901 is the normal 4.00 issuer that sends the hash, 902 starts on 3.10 in
        // environment 2, and 903 is a natural person. Notes 1 to 3 can be built as they stand.
        // Notes 4 to 6 each carry one reason for refusal: a blank key, series 900 for a natural
        // person, and an entry whose category has no reversal type. The empty model of note 1 and
        // the line break in its recipient's name are deliberate input for the first test.
        executa(QStringLiteral(R"(
            INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, uf, tipo_pessoa)
            VALUES (901, 'EMITENTE QUATRO', '78.393.592/0001-46', 'PR', 'J'),
                   (902, 'EMITENTE TRES', '11.222.333/0001-81', 'SP', 'J'),
                   (903, 'PRODUTOR RURAL', '123.456.789-09', 'MT', 'F');
            INSERT INTO tulva_nfe.parametros (codigo_empresa, versao_xml, identificacao_ambiente_nfe,
                                              versao_procedimento, id_csrt_resp_tecnico, envia_hash_resp_tecnico)
            VALUES (901, '4.00', 1, 'T1.0', 1, 1), (902, '3.10', 2, 'T1.0', NULL, 0), (903, '4.00', 1, 'T1.0', NULL, 0);
            INSERT INTO tulva_ven.parametros (codigo_empresa, tipo_pessoa) VALUES (903, 'F');
            INSERT INTO tulva_nfe.nota_tecnica_vigencia VALUES ('2020.005', '1.20', 901, '55', 'P', DATE '2020-01-01');
            INSERT INTO tulva_mat.categoria_nota_entrada VALUES (7, 'COMPRA SEM ESTOQUE', 'N', NULL);
            INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, modelo, serie,
                numero_documento, data_emissao, tipo_documento, forma_emissao, finalidade_emissao, forma_pagamento,
                natureza_operacao, documento_dest, uf_dest, nome_dest, valor_total, origem, categoria_entrada)
            VALUES (1, 901, '41180678393592000146558900000006041028190697', '', '1', 604,
                       TIMESTAMP '2018-06-10 08:30:00', 1, 1, 1, 0, 'VENDA', '11.222.333/0001-81', 'PR',
                       E'CLIENTE\r\nUM', 100.00, 'F', NULL),
                   (2, 901, '41180678393592000146558900000006051028190690', '55', '1', 605,
                       TIMESTAMP '2018-06-10 09:00:00', 1, 1, 3, 0, 'AJUSTE', '123.456.789-09', 'SC',
                       'CLIENTE DOIS', NULL, 'F', NULL),
                   (3, 902, '35180611222333000181550010000000011000000019', '55', '1', 1,
                       TIMESTAMP '2018-06-10 10:00:00', 1, 1, 1, 1, 'EXPORTACAO', 'A-7788', 'EX',
                       'BUYER', 50.00, 'F', NULL),
                   (4, 901, '  ', '55', '1', 606, NULL, 1, 1, 1, 0, 'VENDA', NULL, 'PR', 'X', 1, 'F', NULL),
                   (5, 903, '51180612345678909550900000000011000000017', '55', '900', 1, NULL, 1, 1, 1, 0,
                       'VENDA', NULL, 'MT', 'X', 1, 'F', NULL),
                   (6, 901, '41180678393592000146550010000006071000000010', '55', '1', 607, NULL, 0, 1, 1, 0,
                       'COMPRA', NULL, 'PR', 'X', 1, 'ES', 7);
            INSERT INTO tulva_nfe.nota_fiscal_parcela VALUES
                   (1, 1, DATE '2018-07-10', 40.00), (1, 2, DATE '2018-08-10', 0), (1, 3, DATE '2018-09-10', 30.00),
                   (1, 4, DATE '2018-10-10', 30.00), (2, 1, DATE '2018-07-10', 0);
            INSERT INTO tulva_nfe.nota_fiscal_autoriza_xml VALUES (1, 1, '11.222.333/0001-81'), (1, 2, '123.456.789-09')
        )"));
    }
    void TearDown() override { banco->rollback(); }
    void executa(const QString& sql)
    {
        // The split is on every semicolon, with no regard for SQL quoting, so neither a literal
        // nor an SQL comment passed here may contain one. The blank piece left after a final
        // semicolon is dropped instead of being sent as an empty statement.
        for (const QString& comando : sql.split(u';', Qt::SkipEmptyParts))
            if (!comando.trimmed().isEmpty()) banco->execute(comando);
    }
    // The value of the field line of that name (case ignored); Null when there is none.
    static QString campo(const QStringList& linhas, const QString& nome)
    {
        // The value is everything after the first "=", so a base64 hash keeps its closing "=".
        // When a name occurs more than once, as in repeated groups, the first line wins; to read a
        // later group, pass only that group's lines.
        for (const QString& l : linhas)
            if (l.section(u'=', 0, 0).compare(nome, Qt::CaseInsensitive) == 0) return l.section(u'=', 1);
        return {};
    }
    // Needed beside campo because a null QString compares equal to an empty one: with campo alone,
    // a missing line and a line such as "cnpj_e02=" look the same.
    static bool tem(const QStringList& linhas, const QString& nome)
    {
        for (const QString& l : linhas)
            if (l.section(u'=', 0, 0).compare(nome, Qt::CaseInsensitive) == 0) return true;
        return false;
    }
    // The fixture rows are not committed, so only this connection sees them. The objects under
    // test and the checks that read the database back must all use it.
    std::unique_ptr<platform::Connection> banco;
};

// Sets the CSRT of company 901 for the life of the object.
struct CsrtImplantado {
    // Writes a temporary ini file and points TULVA_CONFIG at it. The old value is saved in the
    // initialiser list, before the body overwrites it. The scope of the object is what the tests
    // play with: they end it early to show at which step the CSRT is read.
    CsrtImplantado()
        : anterior(qgetenv("TULVA_CONFIG"))
    {
        QFile ini(pasta.filePath(QStringLiteral("tulva.ini")));
        if (ini.open(QIODevice::WriteOnly)) ini.write("[edoc]\ncsrt_901=G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO\n");
        // Closing flushes the text to disk before the variable announces the path, so a reader
        // does not find an empty file.
        ini.close();
        qputenv("TULVA_CONFIG", QFile::encodeName(ini.fileName()));
    }
    // The body runs before the members are destroyed, so the variable stops pointing at the
    // temporary folder before QTemporaryDir deletes it.
    ~CsrtImplantado() { qputenv("TULVA_CONFIG", anterior); }
    QTemporaryDir pasta;
    QByteArray anterior;
};

// The two field names that are not the layout's: a server instruction and the retained FCP-ST alias.
QSet<QString> NomesForaDoLeiaute() { return {QStringLiteral("impressora"), QStringLiteral("vfcpsrret_w06b")}; }

// Only the id is given. The build looks up the rest by that id and fills in chave_acesso and the
// NFe lines, which is what the tests then read.
console::TNFe nota(qint64 id)
{
    console::TNFe n;
    n.id_nota = id;
    return n;
}

} // namespace

// Builds notes 1 and 2 as one batch and checks note 1 line by line, then note 2 where it must
// differ, and last the stored text of both.
TEST_F(TextoNFeTest, ASaleOfALayout4CompanyWithThreeInstalmentsAndTwoReaders)
{
    std::vector<console::TNFe> notas{nota(1), nota(2)};
    // Held by pointer so that it can be removed between construction and build. The hashes are
    // still expected after the reset, which shows that a text constructed without a reading mode
    // has already taken the CSRT when its constructor returns.
    auto csrt = std::make_unique<CsrtImplantado>();
    const TextoNFe texto(*banco, {1, 2}, ContextoNFe{QStringLiteral("produção"), QStringLiteral("PDF01")});
    csrt.reset();
    texto.gerarTX2NFe(notas[0]);
    texto.gerarTX2NFe(notas[1]);
    const QStringList& l = notas[0].NFe;
    EXPECT_EQ(notas[0].chave_acesso, QString::fromLatin1(kChave1));
    // Fatal on purpose: first() and last() must not be called on an empty list.
    ASSERT_GE(l.size(), 2);
    EXPECT_EQ(l.first(), "INCLUIR");
    EXPECT_EQ(l.last(), "SALVAR");
    // Several values come from a rule and not straight from the row: the empty model becomes 55,
    // the note id 1 serves as cNF because the row has no key password, "CLIENTE\r\nUM" becomes
    // "CLIENTE UM", PR to PR gives idDest 1, and the timestamp gains the -03:00 offset. The hash
    // is a literal, so it pins the calculation itself and not just agreement with HashCSRT.
    const struct {
        const char* nome;
        const char* valor;
    } campos[] = {
        {"versao_A02", "4.00"}, {"ID_A03", "NFe41180678393592000146558900000006041028190697"},
        {"cUF_B02", "41"}, {"cNF_B03", "1"}, {"mod_B06", "55"}, {"nNF_B08", "604"},
        {"dhEmi_B09", "2018-06-10T08:30:00-03:00"}, {"idDest_B11a", "1"}, {"tpImp_B21", "1"}, {"tpAmb_B24", "1"},
        {"indPres_B25b", "9"}, {"procEmi_B26", "0"}, {"CNPJ_C02", "78393592000146"}, {"CNPJ_E02", "11222333000181"},
        {"xNome_E04", "CLIENTE UM"}, {"vNF_W16", "100.00"}, {"vIPIDevol_W12a", "0.00"}, {"impressora", "PDF01"},
        {"idCSRT_ZD08", "01"}, {"hashCSRT_ZD09", "aWv6LeEM4X6u4+qBI2OYZ8grigw="},
    };
    for (const auto& c : campos) EXPECT_EQ(campo(l, QString::fromLatin1(c.nome)), QString::fromUtf8(c.valor)) << c.nome;
    // indPag_B05 is written for the 3.x company, not for this one. The recipient and the issuer
    // both have 14-digit documents, so neither CPF line may appear. The last two names are working
    // columns that must not leak into the text as fields.
    for (const char* ausente : {"indPag_B05", "CPF_E03", "CPF_C02a", "chave", "id_nota"})
        EXPECT_FALSE(tem(l, QString::fromLatin1(ausente))) << ausente;

    // Billing: the invoice, then the positive instalments numbered from 001; then the readers.
    const qsizetype cobranca = l.indexOf(QStringLiteral("INCLUIRCOBRANCA"));
    ASSERT_GT(cobranca, 0);
    const QStringList resto = l.mid(cobranca);
    // The instalments are 40.00, 0, 30.00 and 30.00. The zero one is skipped and takes no number,
    // so September, third in the table, goes out as 002 and October as 003. A reader's document
    // goes to cnpj_ga02 with 14 digits and to cpf_ga03 with 11. With neither a payment code nor a
    // species, the payment is 99 for the full value. The whole tail is compared, so an extra or
    // misplaced line also fails.
    EXPECT_EQ(resto, (QStringList{"INCLUIRCOBRANCA", "nfat_y03=604", "vorig_y04=100.00", "vdesc_y05=0.00",
                                  "vliq_y06=100.00", "SALVARCOBRANCA",
                                  "INCLUIRCOBRANCA", "ndup_y08=001", "dvenc_y09=2018-07-10", "vdup_y10=40.00", "SALVARCOBRANCA",
                                  "INCLUIRCOBRANCA", "ndup_y08=002", "dvenc_y09=2018-09-10", "vdup_y10=30.00", "SALVARCOBRANCA",
                                  "INCLUIRCOBRANCA", "ndup_y08=003", "dvenc_y09=2018-10-10", "vdup_y10=30.00", "SALVARCOBRANCA",
                                  "INCLUIRPARTE=AUTXML", "cnpj_ga02=11222333000181", "SALVARPARTE=AUTXML",
                                  "INCLUIRPARTE=AUTXML", "cpf_ga03=12345678909", "SALVARPARTE=AUTXML",
                                  "INCLUIRPARTE=YA", "tpag_ya02=99", "vpag_ya03=100.00", "SALVARPARTE=YA",
                                  "SALVAR"}));

    // The second note: its own key's hash, no billing (its only instalment is 0), purpose 3.
    const QStringList& m = notas[1].NFe;
    // The literal checked for note 1 already fixes the algorithm, so HashCSRT can serve here as
    // the reference for the second key. The inequality that follows rules out one hash being
    // reused for the whole batch.
    EXPECT_EQ(campo(m, QStringLiteral("hashCSRT_ZD09")),
              HashCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"), QString::fromLatin1(kChave2)));
    EXPECT_NE(campo(m, QStringLiteral("hashCSRT_ZD09")), campo(l, QStringLiteral("hashCSRT_ZD09")));
    EXPECT_FALSE(m.contains(QStringLiteral("INCLUIRCOBRANCA")));
    // Note 2 has purpose 3 and gets presence indicator 0, where note 1, an ordinary sale, gets 9.
    EXPECT_EQ(campo(m, QStringLiteral("indPres_B25b")), "0");
    EXPECT_EQ(campo(m, QStringLiteral("CPF_E03")), "12345678909");
    // The issuer is in PR and the recipient in SC, hence 2 for an operation between states.
    EXPECT_EQ(campo(m, QStringLiteral("idDest_B11a")), "2");
    // The total is NULL in the row. The line is still written, with a plain "0" and not "0.00".
    EXPECT_EQ(campo(m, QStringLiteral("vNF_W16")), "0");

    // Stored as sent, in one statement for the batch.
    EXPECT_EQ(texto.gravaArquivos(notas), QString());
    // The stored column must hold exactly the lines that were built, joined by CR LF with no
    // terminator after the last one.
    for (const console::TNFe& n : notas)
        EXPECT_EQ(banco->scalar(QStringLiteral("SELECT arquivo_tx2 FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :id"),
                                {{QStringLiteral("id"), n.id_nota}}).toString(),
                  n.NFe.join(QStringLiteral("\r\n")));
}

// The hash's line is filled by the client from the checks read in the blocks' own pipeline: a
// company sending the hash without a deployed CSRT writes no hash line at all, and two batches
// started one after the other on the run's queries each carry their own notes' hashes.
TEST_F(TextoNFeTest, TheHashLineIsTheNotesOwnOrAbsentWithoutACsrt)
{
    {
        // No CsrtImplantado is alive in this block, so the check relies on the surrounding
        // configuration having no csrt_901. The identifier comes from the company's parameters and
        // is written all the same; only the hash line depends on the CSRT.
        console::TNFe n = nota(1);
        const TextoNFe texto(*banco, {1}, ContextoNFe{});
        texto.gerarTX2NFe(n);
        EXPECT_EQ(campo(n.NFe, QStringLiteral("idCSRT_ZD08")), "01");
        EXPECT_FALSE(tem(n.NFe, QStringLiteral("hashCSRT_ZD09")));
    }
    // Declared before the two texts that hold its address, so it is destroyed after them.
    ConsultasTx2 consultas(*banco);
    // With LeituraLote::Iniciada the constructor starts the reads and coleta() finishes them. Both
    // batches are started before either is collected, so their results are pending on the same
    // queries together and could be mixed up if a batch did not collect its own.
    const TextoNFe primeiro(*banco, {1}, ContextoNFe{}, &consultas, LeituraLote::Iniciada);
    const TextoNFe segundo(*banco, {2}, ContextoNFe{}, &consultas, LeituraLote::Iniciada);
    std::vector<console::TNFe> notas{nota(1), nota(2)};
    {
        // The CSRT exists only while the two batches are collected, neither at construction nor at
        // build. The hashes expected below therefore prove that coleta() is the step that reads
        // it. The batches are collected in the order in which they were started.
        const CsrtImplantado csrt;
        primeiro.coleta();
        segundo.coleta();
    }
    primeiro.gerarTX2NFe(notas[0]);
    segundo.gerarTX2NFe(notas[1]);
    const QString csrt = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    EXPECT_EQ(campo(notas[0].NFe, QStringLiteral("hashCSRT_ZD09")), HashCSRT(csrt, QString::fromLatin1(kChave1)));
    EXPECT_EQ(campo(notas[1].NFe, QStringLiteral("hashCSRT_ZD09")), HashCSRT(csrt, QString::fromLatin1(kChave2)));
    // The line stands where the header puts it, after the CSRT's identifier.
    const qsizetype id = notas[0].NFe.indexOf(QStringLiteral("idcsrt_zd08=01"));
    // indexOf gives -1 when the line is missing, and the next check would then look at the first
    // line of the note. The fatal check stops that.
    ASSERT_GT(id, 0);
    EXPECT_TRUE(notas[0].NFe.at(id + 1).startsWith(QStringLiteral("hashcsrt_zd09=")));
}

// Note 3 belongs to company 902, on layout 3.10 and environment 2. It shows what the older layout
// adds (indPag, taken from forma_pagamento), what it leaves out, and how the test environment
// replaces the recipient's name "BUYER" with the fixed notice.
TEST_F(TextoNFeTest, ALayout3CompanyInHomologationWithAForeignRecipient)
{
    console::TNFe n = nota(3);
    const TextoNFe texto(*banco, {3}, ContextoNFe{});
    texto.gerarTX2NFe(n);
    const QStringList& l = n.NFe;
    EXPECT_EQ(campo(l, QStringLiteral("indPag_B05")), "1");
    EXPECT_EQ(campo(l, QStringLiteral("xNome_E04")), "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    // Both checks are needed: the CNPJ line has to exist and has to be empty, and the next check
    // alone would also pass if the line were missing. The document "A-7788" goes to
    // idEstrangeiro_E03a instead.
    EXPECT_TRUE(tem(l, QStringLiteral("CNPJ_E02")));
    EXPECT_EQ(campo(l, QStringLiteral("CNPJ_E02")), QString());
    EXPECT_EQ(campo(l, QStringLiteral("idEstrangeiro_E03a")), "A-7788");
    EXPECT_EQ(campo(l, QStringLiteral("idDest_B11a")), "3");
    // The IPI return total belongs to the 4.x text, company 902 has no CSRT identifier, and the
    // context passed here names no printer.
    for (const char* ausente : {"vIPIDevol_W12a", "idCSRT_ZD08", "hashCSRT_ZD09", "impressora", "CPF_E03"})
        EXPECT_FALSE(tem(l, QString::fromLatin1(ausente))) << ausente;
}

TEST_F(TextoNFeTest, RefusalsStopTheNoteWithTheirMessagesAndLeaveItsTextUnbuilt)
{
    // Hides a note that otherwise builds, so the missing header row is the only cause of its
    // refusal.
    executa(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET visualizar = 0 WHERE id_nota_fiscal = 2"));
    // A batch that contains refused notes can still be constructed. The refusal comes from
    // gerarTX2NFe, note by note, so one bad note does not stop the others from being built.
    const TextoNFe texto(*banco, {2, 4, 5, 6}, ContextoNFe{});
    // Note 4's key is two spaces, which counts as no key. Note 5 is series 900 from a natural
    // person, outside the 920 to 969 range. Note 6 is an entry issued by the company itself, and
    // its message names category 7 after a bare carriage return, which is part of the expected
    // text.
    const struct {
        qint64 id;
        const char* mensagem;
    } casos[] = {
        {4, "Atenção! A Chave de acesso não foi gerada corretamente!"},
        // A hidden note has no header row, so no key.
        {2, "Atenção! A Chave de acesso não foi gerada corretamente!"},
        {5, "Atenção! Série 900 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série "
            "entre 920 e 969"},
        {6, "Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na "
            "Categoria da Nota!\rCategoria de Entrada: 7-COMPRA SEM ESTOQUE"},
    };
    for (const auto& c : casos) {
        console::TNFe n = nota(c.id);
        try {
            texto.gerarTX2NFe(n);
            // Reached only when the build does not throw. An exception of any type other than
            // platform::Error is not caught here and fails the test through the framework.
            ADD_FAILURE() << c.id << " was not refused";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
        // A refused note must leave no partial text behind that could be sent or stored by
        // mistake.
        EXPECT_TRUE(n.NFe.isEmpty()) << c.id;
    }
}

TEST_F(TextoNFeTest, ItemsByTheirIcmsCodeReturnTypeAndOrderReferenceWithTheImportDeclarationNested)
{
    // Note 7 belongs to a company of tax regime 1 and note 8 is an entry with an import
    // declaration. Two orders are mixed on purpose: the items of note 1 are inserted with numbers
    // 1, 12 and 3 and must come out as 1, 3, 12, and additions 4 and 2 must come out as 2 and 4.
    executa(QStringLiteral(R"(
        INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, uf, tipo_pessoa, regime_tributario)
        VALUES (904, 'SIMPLES', '22.333.444/0001-90', 'PR', 'J', 1);
        INSERT INTO tulva_nfe.parametros (codigo_empresa, versao_xml, identificacao_ambiente_nfe) VALUES (904, '4.00', 1);
        INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, serie, tipo_documento, uf_dest)
        VALUES (7, 904, '41180622333444000190550010000000071000000071', '1', 1, 'PR'),
               (8, 901, '41180678393592000146550010000000081000000081', '1', 0, 'PR');
        INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, descricao,
            codigo_cliente, ean, dun14, tipo_devolucao, quantidade, origem, tag_icms, modalidade_bc, base_icms,
            aliquota_icms, valor_icms, item_pedido_cliente, pedido_cliente, numero_di, data_di)
        VALUES (11, 1, 1, 'P1', 'PRODUTO UM', NULL, NULL, NULL, NULL, 2, 0, '000', 3, 100.00, 18, 18.00, NULL,
                '  PEDIDO-DO-CLIENTE-LONGO ', NULL, NULL),
               (12, 1, 12, 'P2', 'PRODUTO DOIS', 'C1', '7891234567895', NULL, 'V', 5, 0, '051', 3, 0, 18, 0, NULL,
                NULL, NULL, NULL),
               (13, 1, 3, 'P3', 'PRODUTO TRES', NULL, '7891234567895', '17891234567892', NULL, 1, 3, '300', 3,
                10.00, 12, 1.20, 7, NULL, NULL, NULL),
               (14, 7, 1, 'P4', 'PRODUTO QUATRO', NULL, NULL, NULL, NULL, 1, 0, '300', 3, 10.00, 12, 1.20, NULL,
                NULL, NULL, NULL),
               (15, 8, 1, 'P5', 'IMPORTADO', NULL, NULL, NULL, NULL, 1, 1, '100', 3, 10.00, 4, 0.40, NULL,
                NULL, '2612345678', DATE '2026-11-30');
        INSERT INTO tulva_nfe.nota_fiscal_item_adicao VALUES (15, 4, 'FAB B', 0), (15, 2, 'FAB A', 1.50)
    )"));
    const TextoNFe texto(*banco, {1, 7, 8}, ContextoNFe{});
    std::vector<console::TNFe> notas{nota(1), nota(7), nota(8)};
    for (console::TNFe& n : notas) texto.gerarTX2NFe(n);

    // Each item block of a note, as the lines between its keywords.
    const auto itens = [](const QStringList& l) {
        std::vector<QStringList> blocos;
        for (qsizetype i = 0; i < l.size(); ++i)
            if (l[i] == QLatin1String("INCLUIRITEM")) {
                // The first SALVARITEM after the opening keyword closes the item, since the groups
                // nested in it close with SALVARPARTE. The block therefore includes a DI group
                // with its additions.
                const qsizetype fim = l.indexOf(QStringLiteral("SALVARITEM"), i);
                blocos.push_back(l.mid(i + 1, fim - i - 1));
                i = fim;
            }
        return blocos;
    };
    const auto um = itens(notas[0].NFe);
    // Fatal because the table below takes the addresses of um[0] to um[2].
    ASSERT_EQ(um.size(), 3u);
    // Tag "300" of item 3 splits into origin 3 and CST 00. The order text "
    // PEDIDO-DO-CLIENTE-LONGO " is trimmed and cut to 15 characters. The order item number has six
    // digits and falls back to the item's own number: item 3 has 7 and gives 000007, item 12 has
    // none and gives 000012. Where no barcode exists, both EAN fields say "SEM GTIN". Item 12 has
    // quantity 5 in its row, yet its return type V makes it 0.
    const struct {
        const QStringList* item;
        const char* nome;
        const char* valor; // nullptr: no line
    } casos[] = {
        {&um[0], "nItem_H02", "1"}, {&um[0], "cEAN_I03", "SEM GTIN"}, {&um[0], "cEANTrib_I12", "SEM GTIN"},
        {&um[0], "orig_N11", "0"}, {&um[0], "CST_N12", "00"}, {&um[0], "CSOSN_N12a", nullptr},
        {&um[0], "vBC_N15", "100.00"}, {&um[0], "vICMS_N17", "18.00"}, {&um[0], "qCom_I10", "2.0000"},
        {&um[0], "xPED_I60", "PEDIDO-DO-CLIEN"}, {&um[0], "nItemPed_I61", "000001"}, {&um[0], "vTotTrib_M02", "0"},
        // Item 3 (third by number): origin 3, CST 00 in the normal regime; DUN-14 before the EAN.
        {&um[1], "nItem_H02", "3"}, {&um[1], "orig_N11", "3"}, {&um[1], "CST_N12", "00"},
        {&um[1], "CSOSN_N12a", nullptr}, {&um[1], "cEAN_I03", "17891234567892"},
        {&um[1], "cEANTrib_I12", "7891234567895"}, {&um[1], "nItemPed_I61", "000007"},
        // Item 12: CST 51 with a zero base has no ICMS fields; a return of type V has no quantity.
        {&um[2], "xProd_I04", "C1 - PRODUTO DOIS"}, {&um[2], "CST_N12", "51"}, {&um[2], "vBC_N15", nullptr},
        {&um[2], "pICMS_N16", nullptr}, {&um[2], "vICMS_N17", nullptr}, {&um[2], "qCom_I10", "0"},
        {&um[2], "qTrib_I14", "0"}, {&um[2], "nItemPed_I61", "000012"},
    };
    // An expected nullptr must be checked with tem, because campo would accept an empty line as if
    // it were absent.
    for (const auto& c : casos) {
        if (c.valor)
            EXPECT_EQ(campo(*c.item, QString::fromLatin1(c.nome)), QString::fromLatin1(c.valor)) << c.nome;
        else
            EXPECT_FALSE(tem(*c.item, QString::fromLatin1(c.nome))) << c.nome;
    }
    for (const QStringList& item : um) EXPECT_FALSE(item.contains(QStringLiteral("INCLUIRPARTE=DI")));

    // The Simples company's 300 is a CSOSN: origin 0, no CST.
    const auto sete = itens(notas[1].NFe);
    // This item has the same tag "300" as item 3 of note 1. Only the company's tax regime differs,
    // and that decides between CST 00 and CSOSN 300.
    ASSERT_EQ(sete.size(), 1u);
    EXPECT_EQ(campo(sete[0], QStringLiteral("orig_N11")), "0");
    EXPECT_FALSE(tem(sete[0], QStringLiteral("CST_N12")));
    EXPECT_EQ(campo(sete[0], QStringLiteral("CSOSN_N12a")), "300");

    // The entry note's item holds its declaration, which holds its two additions in order.
    const auto oito = itens(notas[2].NFe);
    ASSERT_EQ(oito.size(), 1u);
    const qsizetype di = oito[0].indexOf(QStringLiteral("INCLUIRPARTE=DI"));
    ASSERT_GE(di, 0);
    // The one date in the row feeds both ddi_i20 and ddesemb_i23, and the place and state of
    // clearance, NULL here, give no lines. The additions are sorted by their number while nseqadic
    // counts 1, 2 within the declaration. The discount of 1.50 is written; the discount of 0
    // leaves out its line.
    EXPECT_EQ(oito[0].mid(di), (QStringList{"INCLUIRPARTE=DI", "ndi_i19=2612345678", "ddi_i20=2026-11-30",
                                            "ddesemb_i23=2026-11-30",
                                            "INCLUIRPARTE=ADI", "nadicao_i26=2", "nseqadic_i27=1",
                                            "cfabricante_i28=FAB A", "vdescdi_i29=1.50", "SALVARPARTE=ADI",
                                            "INCLUIRPARTE=ADI", "nadicao_i26=4", "nseqadic_i27=2",
                                            "cfabricante_i28=FAB B", "SALVARPARTE=ADI",
                                            "SALVARPARTE=DI"}));
    // Items come after the document's groups, right before "SALVAR".
    EXPECT_EQ(notas[0].NFe.last(), "SALVAR");
    // The last reader's closing line must come before the first item's opening line, so no
    // document group falls between or after the items.
    EXPECT_LT(notas[0].NFe.lastIndexOf(QStringLiteral("SALVARPARTE=AUTXML")),
              notas[0].NFe.indexOf(QStringLiteral("INCLUIRITEM")));
}

// The box rule's product is the one whose code the item's code writes exactly: a code that is
// not a number, or a number written otherwise ("03001", "3001.0"), finds none and is not an
// error; a product's decimal code is found as written.
TEST_F(TextoNFeTest, TheBoxProductIsFoundOnlyByItsCodeAsTheItemWritesIt)
{
    // The parameter table is emptied first so that LORQUEST is the only name in it during this
    // test. Product 3001 is a box of 12 and 12.5 a box of 5; product 77 has the box flag at 0,
    // which tests that finding the product is not enough by itself.
    executa(QStringLiteral(R"(
        DELETE FROM tulva.parameters;
        INSERT INTO tulva.parameters (name) VALUES ('LORQUEST');
        INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, apuracao_quantidade_expedida,
            quantidade_embalagem)
        VALUES (9101, 3001, 'CAIXA DE 12', 1, 12), (9102, 12.5, 'CAIXA DE 5', 1, 5), (9103, 77, 'AVULSO', 0, 1);
        INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, descricao,
            unidade, quantidade, valor_unitario, origem, tag_icms)
        VALUES (21, 1, 1, '3001', 'A', 'UN', 24, 2, 0, '000'), (22, 1, 2, '03001', 'B', 'UN', 24, 2, 0, '000'),
               (23, 1, 3, '3001.0', 'C', 'UN', 24, 2, 0, '000'), (24, 1, 4, 'P-3001', 'D', 'UN', 24, 2, 0, '000'),
               (25, 1, 5, '12.5', 'E', 'UN', 10, 2, 0, '000'), (26, 1, 6, '77', 'F', 'UN', 24, 2, 0, '000'),
               (27, 1, 7, NULL, 'G', 'UN', 24, 2, 0, '000')
    )"));
    console::TNFe n = nota(1);
    TextoNFe(*banco, {1}, ContextoNFe{}).gerarTX2NFe(n);
    std::vector<QStringList> itens;
    for (qsizetype i = n.NFe.indexOf(QStringLiteral("INCLUIRITEM")); i >= 0;
         i = n.NFe.indexOf(QStringLiteral("INCLUIRITEM"), i + 1))
        itens.push_back(n.NFe.mid(i + 1, n.NFe.indexOf(QStringLiteral("SALVARITEM"), i) - i - 1));
    // A match turns units into boxes: 24 / 12 = 2 for "3001" and 10 / 5 = 2 for "12.5", both as
    // CX. "77" finds its product but stays in UN because the flag is off. The other codes, NULL
    // included, find no product and keep the item's own unit and quantity. The rows follow the
    // item numbers.
    const struct {
        const char* codigo;
        const char* unidade;
        const char* quantidade;
    } casos[] = {
        {"3001", "CX", "2.0000"}, {"03001", "UN", "24.0000"}, {"3001.0", "UN", "24.0000"},
        {"P-3001", "UN", "24.0000"}, {"12.5", "CX", "2.0000"}, {"77", "UN", "24.0000"}, {nullptr, "UN", "24.0000"},
    };
    // The loop uses one index for both lists, so their sizes must agree before it starts.
    ASSERT_EQ(itens.size(), std::size(casos));
    for (size_t i = 0; i < itens.size(); ++i) {
        const char* const codigo = casos[i].codigo ? casos[i].codigo : "(nenhum)";
        EXPECT_EQ(campo(itens[i], QStringLiteral("uCom_I09")), QLatin1String(casos[i].unidade)) << codigo;
        EXPECT_EQ(campo(itens[i], QStringLiteral("qCom_I10")), QLatin1String(casos[i].quantidade)) << codigo;
    }
}

TEST_F(TextoNFeTest, PaymentGroupsByPurposeSpeciesAndIntermediaryAndTheEarlyCodeAbort)
{
    // For company 901 both versions of the technical note are already in force, while for 902 the
    // date is in 2999. Company 902 is also moved to 4.00. Notes 1 and 3 get the intermediary and a
    // cheque species; note 3 also gets code 16 and status P, so that a later change of status can
    // be seen.
    executa(QStringLiteral(R"(
        INSERT INTO tulva_nfe.nota_tecnica_vigencia VALUES
            ('2020.006', '1.00', 901, '55', 'P', DATE '2021-04-05'), ('2020.006', '1.10', 901, '55', 'P', DATE '2021-04-05'),
            ('2020.006', '1.00', 902, '55', 'P', DATE '2999-01-01');
        UPDATE tulva_nfe.parametros SET versao_xml = '4.00' WHERE codigo_empresa = 902;
        UPDATE tulva_nfe.nota_fiscal SET utiliza_intermediador = 1, cnpj_intermediador = '99888777000166',
               id_perfil_intermediador = 'LOJA-1', tipo_especie_cobranca = 'CH', tipo_documento = 1
         WHERE id_nota_fiscal IN (1, 3);
        UPDATE tulva_nfe.nota_fiscal SET forma_pgto_sefaz = '16', situacao = 'P' WHERE id_nota_fiscal = 3
    )"));
    const TextoNFe texto(*banco, {1, 2, 3}, ContextoNFe{});
    console::TNFe um = nota(1), dois = nota(2), tres = nota(3);
    texto.gerarTX2NFe(um);
    texto.gerarTX2NFe(dois);
    // Gives the lines between a group's keywords, without the keywords. A missing group and an
    // empty one both give an empty list, which is why the absence of YB is checked on the keyword
    // itself.
    const auto parte = [](const QStringList& l, const QString& grupo) {
        const qsizetype i = l.indexOf(QStringLiteral("INCLUIRPARTE=") + grupo);
        return i < 0 ? QStringList{} : l.mid(i + 1, l.indexOf(QStringLiteral("SALVARPARTE=") + grupo, i) - i - 1);
    };
    // In force: the intermediary in YA and its own YB part; a cheque species is code 02.
    EXPECT_EQ(parte(um.NFe, QStringLiteral("YA")),
              (QStringList{"tpag_ya02=02", "vpag_ya03=100.00", "tpintegra_ya04a=1", "cnpj_ya05=99888777000166"}));
    EXPECT_EQ(parte(um.NFe, QStringLiteral("YB")), (QStringList{"cnpj_yb02=99888777000166", "idcadinttran_yb03=LOJA-1"}));
    // Purpose 3 without a code: 90 and no value; no intermediary, no YB.
    EXPECT_EQ(parte(dois.NFe, QStringLiteral("YA")), (QStringList{"tpag_ya02=90", "vpag_ya03=0.00"}));
    EXPECT_FALSE(dois.NFe.contains(QStringLiteral("INCLUIRPARTE=YB")));

    // Code 16 before its date: the note goes back to editing and its build aborts.
    try {
        // Note 3's code 16 is tested against company 902's date. The date in the message,
        // 01/01/2999, comes from the fixture row and is not a fixed text. The specific exception
        // type matters: another kind of refusal would not satisfy this catch.
        texto.gerarTX2NFe(tres);
        ADD_FAILURE() << "code 16 was accepted";
    } catch (const MeioPagamentoNaoVigente& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão "
                                              "válidos a partir do dia 01/01/2999 para o ambiente de Produção."));
    }
    EXPECT_TRUE(tres.NFe.isEmpty());
    // The build changed the status from P to D in the database before throwing, and the exception
    // did not undo it. A caller that rolls back after this exception would lose that change.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT situacao FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = 3")).toString(), "D");
}

// Builds four notes that between them use the optional groups, then runs each one through the
// schema check. A field added to the text under a name or with a value the layout does not accept
// fails here.
TEST_F(TextoNFeTest, EveryFieldNameIsAnElementOrAttributeOfThePublishedLayout)
{
    const test::LeiauteXsd leiaute = test::LeiauteXsd::Carrega(QStringLiteral("nfe-PL_009_V4/leiauteNFe_v4.00.xsd"));
    // Controls on the checker itself. A schema that loaded almost nothing is caught by the size,
    // the lookup must ignore case (NNF), and it must refuse an invented name. Without them, an
    // empty result further down would prove little.
    ASSERT_GT(leiaute.tamanho(), 100);
    EXPECT_TRUE(leiaute.declara(QStringLiteral("NNF")));
    EXPECT_FALSE(leiaute.declara(QStringLiteral("nNFx")));
    // Fills in what the base rows leave empty (intermediary, customer code, order, place of
    // clearance, an addition), because only lines that are really written get checked.
    executa(QStringLiteral(R"(
        INSERT INTO tulva_nfe.nota_tecnica_vigencia VALUES ('2020.006', '1.00', 901, '55', 'P', DATE '2021-04-05'),
                                                           ('2020.006', '1.10', 901, '55', 'P', DATE '2021-04-05');
        UPDATE tulva_nfe.nota_fiscal SET utiliza_intermediador = 1, cnpj_intermediador = '99888777000166',
               id_perfil_intermediador = 'LOJA-1', tipo_documento = 1 WHERE id_nota_fiscal = 1;
        INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, chave_acesso, serie, tipo_documento, uf_dest)
        VALUES (8, 901, '41180678393592000146550010000000081000000081', '1', 0, 'PR');
        INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, descricao,
            codigo_cliente, quantidade, origem, tag_icms, modalidade_bc, base_icms, aliquota_icms, valor_icms,
            pedido_cliente, numero_di, data_di, local_desembaraco, uf_desembaraco)
        VALUES (11, 1, 1, 'P1', 'UM', 'C1', 2, 0, '000', 3, 100, 18, 18, 'PED', NULL, NULL, NULL, NULL),
               (15, 8, 1, 'P5', 'IMPORTADO', NULL, 1, 1, '100', 3, 10, 4, 0.4, NULL, '2612345678', DATE '2026-11-30',
                'PARANAGUA', 'PR');
        INSERT INTO tulva_nfe.nota_fiscal_item_adicao VALUES (15, 2, 'FAB A', 1.50)
    )"));
    // The key passwords, the eight digits the layout wants (the note id stands in only without one).
    executa(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET senha_chave_acesso = lpad(id_nota_fiscal::text, 8, '0')"));
    auto csrt = std::make_unique<CsrtImplantado>();
    // The printer and the CSRT are supplied so that their lines are in the text too.
    const TextoNFe texto(*banco, {1, 2, 3, 8}, ContextoNFe{QString(), QStringLiteral("PDF01")});
    csrt.reset();
    // The 3.x company's note (3) against the 3.10 layout, the others against 4.00.
    const test::LeiauteXsd leiaute310 = test::LeiauteXsd::Carrega(QStringLiteral("nfe-PL_009_V4/leiauteNFe_v3.10.xsd"));
    QStringList faltas;
    QSet<QString> vistos;
    // vistos gathers the names in lower case over all four notes, so the coverage check that
    // follows asks only that a group appeared in at least one of them.
    for (qint64 id : {1, 2, 3, 8}) {
        console::TNFe n = nota(id);
        texto.gerarTX2NFe(n);
        for (const QString& linha : n.NFe) vistos.insert(linha.section(u'=', 0, 0).toLower());
        faltas += test::ConfereTx2(id == 3 ? leiaute310 : leiaute, n.NFe, NomesForaDoLeiaute());
    }
    EXPECT_TRUE(faltas.isEmpty()) << faltas.join(u'\n').toStdString();
    // The check saw the header, billing, readers, items, DI and additions, and both payment groups.
    for (const char* nome : {"nnf_b08", "ndup_y08", "cnpj_ga02", "cprod_i02", "ndi_i19", "nadicao_i26", "tpag_ya02",
                             "cnpj_yb02", "hashcsrt_zd09"})
        EXPECT_TRUE(vistos.contains(QString::fromLatin1(nome))) << nome;
}

TEST_F(TextoNFeTest, AReturnReferencesAnAuthorisedNoteByKeyAndAnyOtherAsAPaperNote)
{
    // Both referenced notes are authorised, but they differ in model: note 2 is an electronic 55,
    // while note 3 is turned into model 1, series "U", issued in November 2017. The last statement
    // links both to note 1 as its returned notes.
    executa(QStringLiteral(R"(
        UPDATE tulva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 2;
        UPDATE tulva_nfe.nota_fiscal SET situacao = 'A', modelo = '1', serie = 'U', numero_documento = 77,
               data_emissao = TIMESTAMP '2017-11-03 10:00:00' WHERE id_nota_fiscal = 3;
        INSERT INTO tulva_nfe.nota_fiscal_devolucao VALUES (1, 2), (1, 3)
    )"));
    const TextoNFe texto(*banco, {1}, ContextoNFe{});
    console::TNFe n = nota(1);
    texto.gerarTX2NFe(n);
    const QStringList& l = n.NFe;
    const qsizetype primeira = l.indexOf(QStringLiteral("INCLUIRPARTE=Nref"));
    ASSERT_GT(primeira, 0);
    // The first reference takes three lines, the key alone between its keywords. The second spells
    // out a paper note: 2017-11-03 becomes 1711, model "1" is padded to 01, and series "U", which
    // is not a number, becomes 0. Ten lines cover both up to the last field; the closing keyword
    // is checked after them.
    EXPECT_EQ(l.mid(primeira, 10),
              (QStringList{"INCLUIRPARTE=Nref", "refnfe_ba02=41180678393592000146558900000006051028190690", "SALVARPARTE=Nref",
                           "INCLUIRPARTE=Nref", "cuf_ba04=41", "aamm_ba05=1711", "cnpj_ba06=11222333000181",
                           "mod_ba07=01", "serie_ba08=0", "nnf_ba09=77"}));
    EXPECT_EQ(l[primeira + 10], "SALVARPARTE=Nref");
    // The references stand after the header's fields and before the billing.
    EXPECT_LT(l.indexOf(QStringLiteral("vnf_w16=100.00")), primeira);
    EXPECT_GT(l.indexOf(QStringLiteral("INCLUIRCOBRANCA")), primeira);
}

// PostgreSQL refuses further statements in a transaction after an error until something is rolled
// back. The second store can succeed only if gravaArquivos undoes its own failure without giving
// up the whole transaction, fixture rows included.
TEST_F(TextoNFeTest, AFailedStoreIsReportedAndLeavesTheTransactionUsable)
{
    const TextoNFe texto(*banco, {1}, ContextoNFe{});
    console::TNFe n = nota(1);
    texto.gerarTX2NFe(n);
    // A text the database refuses (a NUL character) stands in for a store that fails.
    console::TNFe recusada = n;
    // Added to a copy, so that n keeps a text that can be stored for the second attempt.
    recusada.NFe.append(QString(QChar(u'\0')));
    // The failure comes back as a non-empty message and not as an exception, so the caller has to
    // look at the result.
    EXPECT_FALSE(texto.gravaArquivos({recusada}).isEmpty());
    // The transaction goes on: the next store of the batch is kept.
    EXPECT_EQ(texto.gravaArquivos({n}), QString());
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT arquivo_tx2 FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = 1")).toString(),
              n.NFe.join(QStringLiteral("\r\n")));
}

TEST_F(TextoNFeTest, TotalsLeaveTheFcpOutAndPlatesGoOnlyWhereTheNoteStaysInTheState)
{
    // The amounts make each subtraction visible: ICMS 18 less FCP 2 is 16.00, and ST 10 less
    // FCP-ST 1 less the retained 0.5 is 8.50. Romaneio 71 is a transshipment under master 70, so
    // its own plate AAA0000 must not appear. The master's "xyz-9 k.88" has to be cleaned to
    // XYZ9K88 before it can match the equipment row that gives its state, SC.
    executa(QStringLiteral(R"(
        UPDATE tulva_fis.empresa SET codigo_municipio = '4106902' WHERE codigo_empresa = 901;
        UPDATE tulva_nfe.nota_fiscal SET base_icms = 100, valor_icms = 18, valor_fcp = 2, valor_icms_st = 10,
               valor_fcp_st = 1, valor_fcp_st_ret = 0.5, documento_transp = '11.222.333/0001-81',
               nome_transportadora = 'TRANSPORTES', uf_transp = 'PR', placa = 'ABC1D23', uf_placa = 'PR',
               rntc = '123', sequencial_romaneio = 71, codigo_municipio_dest = '4106902', ind_ie_dest = 9,
               valor_icms_ret = 0
         WHERE id_nota_fiscal IN (1, 2);
        INSERT INTO tulva_ven.romaneio (sequencial_romaneio, placa_reboque, transbordo_carga, sequencial_romaneio_mestre)
        VALUES (70, 'xyz-9 k.88', NULL, NULL), (71, 'AAA0000', 1, 70);
        INSERT INTO tulva_fro.equipamento VALUES ('XYZ9K88', 'SC');
        -- The indicator is written under version 1.10 and kept only while 1.00 is in force too.
        INSERT INTO tulva_nfe.nota_tecnica_vigencia VALUES ('2020.006', '1.00', 901, '55', 'P', DATE '2021-04-05'),
                                                           ('2020.006', '1.10', 901, '55', 'P', DATE '2021-04-05');
        UPDATE tulva_nfe.nota_fiscal SET utiliza_intermediador = 1 WHERE id_nota_fiscal = 1
    )"));
    // One pass of the loop: the note, the setting that holds plates back between cities, the
    // recipient's city for note 1, and whether plates are expected. The issuer's city is 4106902,
    // so 4113700 is another city in the same state: plates go out with the setting at 0 and are
    // left out with it at 1.
    struct Caso {
        qint64 nota;
        int naoEnviaIntermunicipal;
        const char* municipio;
        bool placas;
    };
    // Note 1 stays in PR, note 2 goes to SC; with the setting, note 1 must also stay in the city.
    for (const Caso& caso : {Caso{1, 0, "4106902", true}, Caso{2, 0, "4106902", false}, Caso{1, 1, "4106902", true},
                             Caso{1, 1, "4113700", false}, Caso{1, 0, "4113700", true}}) {
        banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET codigo_municipio_dest = :m WHERE id_nota_fiscal = 1"),
                       {{QStringLiteral("m"), QString::fromLatin1(caso.municipio)}});
        // An upsert, because the row written by one pass is still there in the next. Each pass
        // sets both the city and the setting, so no case depends on the one before it.
        executa(QStringLiteral("INSERT INTO tulva_ven.parametros (codigo_empresa, nao_enviar_transp_op_intermun) "
                               "VALUES (901, %1) ON CONFLICT (codigo_empresa) DO UPDATE "
                               "SET nao_enviar_transp_op_intermun = EXCLUDED.nao_enviar_transp_op_intermun")
                    .arg(caso.naoEnviaIntermunicipal));
        // Constructed anew in each pass, after the updates, since the default reading mode loads
        // the batch in the constructor.
        const TextoNFe texto(*banco, {caso.nota}, ContextoNFe{});
        console::TNFe n = nota(caso.nota);
        texto.gerarTX2NFe(n);
        // The three values identify the case in a failure message, as the checks below are the
        // same for every pass.
        SCOPED_TRACE(std::to_string(caso.nota) + " " + caso.municipio + " " + std::to_string(caso.naoEnviaIntermunicipal));
        EXPECT_EQ(campo(n.NFe, QStringLiteral("vBC_W03")), QStringLiteral("100.00"));
        EXPECT_EQ(campo(n.NFe, QStringLiteral("vICMS_W04")), QStringLiteral("16.00"));
        EXPECT_EQ(campo(n.NFe, QStringLiteral("vFCP_W04H")), QStringLiteral("2.00"));
        EXPECT_EQ(campo(n.NFe, QStringLiteral("vST_W06")), QStringLiteral("8.50"));
        EXPECT_EQ(campo(n.NFe, QStringLiteral("vFCPST_W06A")), QStringLiteral("1.00"));
        EXPECT_EQ(campo(n.NFe, QStringLiteral("vFCPSRRet_W06B")), QStringLiteral("0.50"));
        EXPECT_EQ(campo(n.NFe, QStringLiteral("CNPJ_X04")), QStringLiteral("11222333000181"));
        EXPECT_EQ(campo(n.NFe, QStringLiteral("xNome_X06")), QStringLiteral("TRANSPORTES"));
        EXPECT_FALSE(tem(n.NFe, QStringLiteral("vServ_X12")));
        // Only the plates and their states depend on the case. The carrier's document and name are
        // expected in every pass, even when the goods leave the state.
        EXPECT_EQ(tem(n.NFe, QStringLiteral("placa_X19")), caso.placas);
        if (caso.placas) {
            EXPECT_EQ(campo(n.NFe, QStringLiteral("UF_X20")), QStringLiteral("PR"));
            // The transshipped romaneio travels on its master's trailer, cleaned of its marks.
            EXPECT_EQ(campo(n.NFe, QStringLiteral("placa_X23")), QStringLiteral("XYZ9K88"));
            EXPECT_EQ(campo(n.NFe, QStringLiteral("UF_X24")), QStringLiteral("SC"));
        } else {
            EXPECT_FALSE(tem(n.NFe, QStringLiteral("UF_X20")));
            EXPECT_FALSE(tem(n.NFe, QStringLiteral("placa_X23")));
        }
        // Without a state registration the recipient is a final consumer; the intermediary
        // indicator only where the presence indicator allows it (note 2 is an adjustment, 0).
        EXPECT_EQ(campo(n.NFe, QStringLiteral("indFinal_B25a")), QStringLiteral("1"));
        EXPECT_FALSE(tem(n.NFe, QStringLiteral("IE_E17")));
        if (caso.nota == 1)
            EXPECT_EQ(campo(n.NFe, QStringLiteral("indIntermed_B25c")), QStringLiteral("1"));
        else
            EXPECT_FALSE(tem(n.NFe, QStringLiteral("indIntermed_B25c")));
    }
}

// The layout check itself: a value its type refuses and a field the layout lacks fail by name.
TEST(LeiauteXsdTipos, DecimalsLengthsAndEnumerationsOfThePublishedLayout)
{
    const test::LeiauteXsd leiaute = test::LeiauteXsd::Carrega(QStringLiteral("nfe-PL_009_V4/leiauteNFe_v4.00.xsd"));
    struct Caso {
        const char* linha;
        bool aceita;
    };
    // Pairs on either side of a limit: an amount takes two decimals or none, so 100.5 is refused;
    // a quantity may have four decimals but not five; the two names are 60 and 61 characters long;
    // the refused CNPJ is one digit short. "det" is in the layout, but as a group that holds other
    // elements, so it is refused as a field.
    const Caso casos[] = {
        {"vBC_N15=100.00", true},   {"vBC_N15=0", true},           {"vBC_N15=100.5", false},
        {"vBC_N15=1,00", false},     {"qCom_I10=3.3334", true},     {"qCom_I10=3.33341", false},
        {"tpAmb_B24=2", true},       {"tpAmb_B24=3", false},        {"UF_E12=EX", true},
        {"UF_E12=XX", false},        {"xNome_E04=" "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGH", true},
        {"xNome_E04=" "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHI", false},
        {"CNPJ_E02=11222333000181", true}, {"CNPJ_E02=1122233300018", false},
        {"hashCSRT_ZD09=aWv6LeEM4X6u4+qBI2OYZ8grigw=", true}, {"hashCSRT_ZD09=aWv6LeEM", false},
        {"cEAN_I03=SEM GTIN", true}, {"nNFx_B08=1", false},        {"det_H01=1", false},
    };
    for (const Caso& c : casos) {
        const QStringList faltas = test::ConfereTx2(leiaute, {QString::fromUtf8(c.linha)});
        EXPECT_EQ(faltas.isEmpty(), c.aceita) << c.linha << ": " << faltas.join(u' ').toStdString();
        if (!faltas.isEmpty()) {
            // The message must begin with the offending field's name in lower case, so that a
            // failure in the note checks tells which line to look at.
            EXPECT_TRUE(faltas.first().startsWith(QString::fromUtf8(c.linha).section(u'=', 0, 0).toLower())) << c.linha;
        }
    }
}

// Takes one user through three states: no preference row, the preference in use, and the
// preference switched off. The second argument is the position chosen in the printer list.
TEST_F(TextoNFeTest, TheServerPrinterIsTheUsersPreferenceWhenInUseAndAnotherThanTheListsFirstIsChosen)
{
    EXPECT_EQ(ImpressoraEdoc(*banco, 1), QString()); // no preference row
    // The row is keyed by tulva.usuario_banco(), evaluated in the database, so the test works
    // under whatever login the test connection uses.
    banco->execute(QStringLiteral("INSERT INTO tulva.usuario_preferencias (usuario, impressora, utiliza_impressao_edoc) "
                                  "VALUES (tulva.usuario_banco(), 'EXPEDICAO-2', 1)"));
    EXPECT_EQ(ImpressoraEdoc(*banco, 1), QStringLiteral("EXPEDICAO-2"));
    EXPECT_EQ(ImpressoraEdoc(*banco, 0), QString()); // the list's first item: the server's default
    // The printer name stays in the row. Only the flag changes, which shows that a saved name is
    // not enough, even with a later list item chosen.
    banco->execute(QStringLiteral("UPDATE tulva.usuario_preferencias SET utiliza_impressao_edoc = 0"));
    EXPECT_EQ(ImpressoraEdoc(*banco, 2), QString());
}

// The e-mail lines stand before "SALVAR": the recipient's billing addresses (not its other kinds)
// and the carrier's in copy; a recipient without billing addresses leaves the carrier's as the
// recipient; no address at all, no line.
TEST_F(TextoNFeTest, EmailLinesFromTheBillingAddressesOfRecipientAndCarrier)
{
    // The three notes cover the combinations: note 1 has billing addresses for both recipient and
    // carrier, note 2 for the carrier only, and note 3 for neither. Two of the entities also have
    // an address of kind CO, which must not be used. The recipient's two billing addresses are
    // inserted in reverse alphabetical order and are expected sorted.
    executa(QStringLiteral(R"(
        INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (8801, 'CLIENTE'), (8802, 'TRANSP'), (8803, 'SEM');
        INSERT INTO tulva_ven.entidade_email (id_entidade, email, tipo_mail)
        VALUES (8801, 'b@cliente.com', 'FA'), (8801, 'a@cliente.com', 'FA'), (8801, 'compras@cliente.com', 'CO'),
               (8802, 't@transp.com', 'FA'), (8803, 'x@sem.com', 'CO');
        INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social)
        VALUES (8802, 8802, 'TRANSP');
        UPDATE tulva_nfe.nota_fiscal SET id_entidade_dest = 8801, sequencial_transportadora = 8802 WHERE id_nota_fiscal = 1;
        UPDATE tulva_nfe.nota_fiscal SET id_entidade_dest = 8803, sequencial_transportadora = 8802 WHERE id_nota_fiscal = 2;
        UPDATE tulva_nfe.nota_fiscal SET id_entidade_dest = 8803, sequencial_transportadora = NULL WHERE id_nota_fiscal = 3;
    )"));
    const TextoNFe texto(*banco, {1, 2, 3}, ContextoNFe{});
    std::vector<console::TNFe> notas{nota(1), nota(2), nota(3)};
    for (console::TNFe& n : notas) texto.gerarTX2NFe(n);
    // Returns the n lines just before the final keyword. indexOf compares whole list entries, so
    // SALVARCOBRANCA or SALVARPARTE lines do not match. The test s < n covers both a missing
    // keyword (-1) and a text that is too short.
    auto antesDeSalvar = [](const QStringList& l, int n) {
        const qsizetype s = l.indexOf(QStringLiteral("SALVAR"));
        return s < n ? QStringList{} : l.mid(s - n, n);
    };
    EXPECT_EQ(antesDeSalvar(notas[0].NFe, 5),
              (QStringList{QStringLiteral("EmailDestinatario=a@cliente.com,b@cliente.com"), QStringLiteral("EmailCCo=t@transp.com"),
                           QString::fromUtf8("Assunto=NOTA FISCAL ELETRÔNICA : 604"),
                           QString::fromUtf8("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica "),
                           QStringLiteral("AnexaPDF=1")}));
    // The block is four lines here and not five, since the carrier's address has moved up to
    // recipient and no copy line is left. value(0) gives an empty string when the list is empty,
    // so a missing block fails the comparison without an out-of-range access.
    EXPECT_EQ(antesDeSalvar(notas[1].NFe, 4).value(0), QStringLiteral("EmailDestinatario=t@transp.com"));
    EXPECT_FALSE(tem(notas[1].NFe, QStringLiteral("EmailCCo")));
    EXPECT_FALSE(tem(notas[2].NFe, QStringLiteral("EmailDestinatario")));
    // Without any address the whole block goes, the request to attach the PDF included, not just
    // the recipient line.
    EXPECT_FALSE(tem(notas[2].NFe, QStringLiteral("AnexaPDF")));
}
