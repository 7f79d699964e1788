// The boletos a run records (the history row with its typeable line, the credit-bureau item, a
// title's unit of work) and reads back (the current boleto into the private folder, the merged
// file of a run of its own).
#include "BoletoIssuingSupport.h"

#include "../boleto/BoletoTestSupport.h"
#include "boleto/SaidaBoleto.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Settings.h"
#include "support/PdfsTeste.h"

#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

using namespace tulva;
using namespace tulva::boleto_issuing;
using test::Programas;

namespace {

// Builds a real boleto for a title of the base fixture, so that what the form records can be
// compared with the PDF and the typeable line it came from. The base class empties the history
// table and resets titles 600 to 603 and the numbering of account 100 before each test, so the
// counts and nosso números below are absolute. Rows in other tables are not reset, and a test that
// changes them has to put them back.
class BoletosGerados : public test::BoletoIssuing {
protected:
    // Title 600's boleto as the run makes it: bank 237, the nosso número 1001, its PDF file.
    static boleto::TgbTitulo Titulo()
    {
        boleto::TgbTitulo t = boleto::test::TituloPadrao("237");
        t.Carteira = QStringLiteral("09");
        t.NossoNumero = QStringLiteral("1001");
        t.NumeroDocumento = QStringLiteral("600-1");
        t.Sacado.Nome = QStringLiteral("Mercado Central");
        return t;
    }
    // The title is not const because making its PDF and barcode works on the title itself. The
    // record and the file come from the same title, which is what lets the tests check one against
    // the other.
    static BoletoGerado Gerado(boleto::TgbTitulo& t, double titulo)
    {
        BoletoGerado b;
        // Writes the PDF and gives its path; the message lines come back through the third
        // argument.
        b.Arquivo = t.GerarPDF(QStringLiteral("X"), QStringLiteral("A"), b.Mensagem);
        b.Origem = QStringLiteral("A");
        b.SequencialTitulo = titulo;
        b.Valor = 1234.56;
        b.LinhaDigitavel = t.CodigoBarra().LinhaDigitavel();
        b.Instrucoes = {QStringLiteral("Não receber após o vencimento."), QStringLiteral("Juros de 0,41 ao dia.")};
        // Cut to the 70 characters that the credit-bureau test expects; the default text has 42
        // and passes whole.
        b.LocalPagamento = t.LocalPagamento.left(70);
        return b;
    }
    // A file that cannot be opened reads as empty, without an error of its own.
    static QByteArray Conteudo(const QString& arquivo)
    {
        QFile f(arquivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int boletos() { return valor(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto")).toInt(); }
    QVariant linhaDoTitulo(int titulo)
    {
        return valor(QStringLiteral("SELECT linha_digitavel_boleto FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = %1").arg(titulo));
    }
};

TEST_F(BoletosGerados, TheHistoryRowAndTheTitlesTypeableLine)
{
    boleto::TgbTitulo t = Titulo();
    BoletoGerado b = Gerado(t, 600);
    // Known lines replace those that came with the PDF, so the stored text can be predicted: each
    // line is followed by CR LF, the last one too.
    b.Mensagem = QStringList{QStringLiteral("Linha um"), QStringLiteral("Linha dois"), QStringLiteral("Linha três")};
    TF_eDocImpressaoBoleto form;
    EXPECT_TRUE(form.GravaBoletoGerado(b));

    // User and time are judged inside the query, against the database's own user and clock, so a
    // different clock on the test machine does not matter.
    const platform::Result r = banco().exec(QStringLiteral(R"(
        SELECT nome_arquivo, boleto_impresso, usuario_criacao = tulva.usuario_banco(),
               data_criacao >= localtimestamp(0) - interval '1 minute', origem, valor_boleto,
               linha_instrucao_1, linha_instrucao_2, linha_instrucao_3, linha_instrucao_8, mensagem_completa, justificativa
          FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 600)"));
    ASSERT_EQ(r.rowCount(), 1);
    // Only the file name is stored, without its folder.
    EXPECT_EQ(r.value(0, 0).toString(), QFileInfo(b.Arquivo).fileName());
    EXPECT_EQ(r.value(0, 1).toByteArray(), Conteudo(b.Arquivo));
    EXPECT_TRUE(r.value(0, 2).toBool());
    EXPECT_TRUE(r.value(0, 3).toBool());
    EXPECT_EQ(r.value(0, 4).toString(), QStringLiteral("A"));
    EXPECT_EQ(r.value(0, 5).toDouble(), 1234.56);
    EXPECT_EQ(r.value(0, 6).toString(), QStringLiteral("Não receber após o vencimento."));
    EXPECT_EQ(r.value(0, 7).toString(), QStringLiteral("Juros de 0,41 ao dia."));
    // Two instructions fill the first two columns; the unused ones stay NULL, not empty.
    EXPECT_TRUE(r.isNull(0, 8));
    EXPECT_TRUE(r.isNull(0, 9));
    EXPECT_EQ(r.value(0, 10).toString(), QStringLiteral("Linha um\r\nLinha dois\r\nLinha três\r\n"));
    EXPECT_TRUE(r.isNull(0, 11)) << "an empty justification is no justification";

    // The title keeps the line of the boleto it was given, which stands for that boleto's barcode.
    const QString linha = linhaDoTitulo(600).toString();
    EXPECT_EQ(linha, t.CodigoBarra().LinhaDigitavel());
    // The stored line is also turned back into the barcode, which shows that it is complete and
    // that its check digits hold.
    EXPECT_EQ(boleto::ConfereLinhaDigitavel(boleto::test::Algarismos(linha)), boleto::RecusaCodigo::Nenhuma);
    EXPECT_EQ(boleto::LinhaDigitavelParaCodBarra(boleto::test::Algarismos(linha)), t.CodigoBarra().Codigo);
    EXPECT_TRUE(form.BoletoJaGerado(600));
    EXPECT_FALSE(form.BoletoJaGerado(601));

    // A second generation adds a row and is the one read back (of two in the same second, the
    // later key).
    QTemporaryDir pasta;
    b.Justificativa = QStringLiteral("Cliente pediu nova via");
    // A different name and different contents, so that reading back the first boleto by mistake
    // would show in both comparisons below.
    b.Arquivo = test::PdfDePaginas(pasta.filePath(QStringLiteral("segunda via.pdf")), 1);
    form.GravaBoletoGerado(b);
    EXPECT_EQ(boletos(), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT justificativa FROM tulva_fin.titulo_receber_boleto WHERE nome_arquivo = 'segunda via.pdf'")).toString(),
              b.Justificativa);
    const QString carregado = form.carregarBoleto(600);
    EXPECT_EQ(QFileInfo(carregado).fileName(), QStringLiteral("segunda via.pdf"));
    // Two separate files are compared: the original in the temporary folder and the copy written
    // from the database.
    EXPECT_EQ(Conteudo(carregado), Conteudo(b.Arquivo));
}

TEST_F(BoletosGerados, ACreditBureauItemTakesTheBoletoInstead)
{
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.serasa_pefin_item (id_serasa_pefin_item, codigo_empresa) VALUES (77, 1)"));
    boleto::TgbTitulo t = Titulo();
    const BoletoGerado b = Gerado(t, 600);
    TF_eDocImpressaoBoleto form;
    // Setting this key changes where GravaBoletoGerado writes: the item's own row is updated, and
    // neither the history nor the title is touched, as the last two checks of this part show.
    form.ID_SERASA_PEFIN_ITEM = 77;
    EXPECT_TRUE(form.GravaBoletoGerado(b));
    const platform::Result r = banco().exec(QStringLiteral(R"(
        SELECT boleto_impresso, nome_arquivo, linha_digitavel, linha_instrucao_1, linha_instrucao_2, linha_instrucao_3, local_pagamento
          FROM tulva_fin.serasa_pefin_item WHERE id_serasa_pefin_item = 77)"));
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toByteArray(), Conteudo(b.Arquivo));
    EXPECT_EQ(r.value(0, 1).toString(), QFileInfo(b.Arquivo).fileName());
    EXPECT_EQ(r.value(0, 2).toString(), b.LinhaDigitavel);
    EXPECT_EQ(r.value(0, 3).toString(), b.Instrucoes[0]);
    EXPECT_EQ(r.value(0, 4).toString(), b.Instrucoes[1]);
    // With two instructions the third column of the item stays NULL, as in the history row.
    EXPECT_TRUE(r.isNull(0, 5));
    EXPECT_EQ(r.value(0, 6).toString(), QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO").left(70));
    EXPECT_EQ(boletos(), 0);
    EXPECT_TRUE(linhaDoTitulo(600).isNull());

    // An item that is not there: the boleto would be lost with the temporary title.
    form.ID_SERASA_PEFIN_ITEM = 78;
    // No row has key 78, so the update would change nothing; that counts as a failure and does not
    // fall back to the history table.
    EXPECT_THROW(form.GravaBoletoGerado(b), platform::Error);
    EXPECT_EQ(boletos(), 0);
}

TEST_F(BoletosGerados, AFileThatCannotBeReadRecordsNothing)
{
    boleto::TgbTitulo t = Titulo();
    BoletoGerado b = Gerado(t, 600);
    // The rest of the record stays valid and the folder is the usual one, so the absent file is
    // the only reason to fail.
    b.Arquivo = QDir(boleto::PastaPdfBoleto()).filePath(QStringLiteral("nao_existe.pdf"));
    TF_eDocImpressaoBoleto form;
    EXPECT_THROW(form.GravaBoletoGerado(b), platform::Error);
    EXPECT_EQ(boletos(), 0);
    // The title's typeable line must not be written either: it would announce a boleto that has no
    // history row.
    EXPECT_TRUE(linhaDoTitulo(600).isNull());
}

// A run's titles as the run goes through them: one unit per title, the nosso número and the
// record together. A title that fails is undone alone; the titles before it and the caller's own
// work stay, and the caller still decides about them.
TEST_F(BoletosGerados, AFailingTitlesUnitIsUndoneAlone)
{
    boleto::TgbTitulo t = Titulo();
    // Made once, outside any unit; the title key 0 is replaced in every call below.
    const BoletoGerado bom = Gerado(t, 0);
    TF_eDocImpressaoBoleto form;
    auto geraTitulo = [&](double titulo, const QString& arquivo) {
        // The unit is undone when it goes out of scope without a commit, which is what happens
        // when a call below raises. Inside a transaction already open it covers only its own work;
        // with none open it is a whole transaction.
        platform::Transaction unidade(banco());
        BoletoGerado b = bom;
        b.SequencialTitulo = titulo;
        b.Arquivo = arquivo;
        // The number is taken before the boleto is recorded, so a failure while recording has to
        // give it back along with the title's own change.
        form.GeraNossoNumeroTitulo(titulo);
        form.GravaBoletoGerado(b);
        unidade.commit();
    };
    const QString faltando = QDir(boleto::PastaPdfBoleto()).filePath(QStringLiteral("nao_existe.pdf"));
    // A second connection sees only what has been committed, which tells work kept inside the open
    // transaction from work made final.
    auto outra = test::SessaoPreparada();
    auto numeroVisto = [&](platform::Connection& c, int titulo) {
        return c.scalar(QStringLiteral("SELECT numero_titulo_banco FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = %1").arg(titulo));
    };

    // Inside the caller's transaction.
    banco().begin();
    // A change outside the titles, made before the units, to show that undoing one of them does
    // not reach back to it.
    banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET nome = 'Trabalho do chamador' WHERE sequencial_conta_corrente = 101"));
    geraTitulo(600, bom.Arquivo);
    EXPECT_THROW(geraTitulo(601, faltando), platform::Error);
    // The failed unit must not have ended the outer transaction; the checks and the commit that
    // follow depend on it.
    ASSERT_TRUE(banco().inTransaction());
    EXPECT_EQ(numeroVisto(banco(), 600).toString(), QStringLiteral("1001"));
    EXPECT_TRUE(numeroVisto(banco(), 601).isNull());
    EXPECT_EQ(boletos(), 1);
    // The account started at 1000. Title 600 took 1001; title 601 took the next number and gave it
    // back when its unit was undone.
    EXPECT_EQ(valor(QStringLiteral("SELECT numero_boleto FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = 100")).toInt(), 1001);
    EXPECT_TRUE(numeroVisto(*outra, 600).isNull()) << "the caller has not committed";
    banco().commit();
    EXPECT_EQ(numeroVisto(*outra, 600).toString(), QStringLiteral("1001"));
    EXPECT_EQ(outra->scalar(QStringLiteral("SELECT nome FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = 101")).toString(),
              QStringLiteral("Trabalho do chamador"));

    // Without one: each title's unit is a transaction of its own.
    EXPECT_THROW(geraTitulo(601, faltando), platform::Error);
    // There is no outer transaction now, so the other connection can judge at once: the failed
    // unit has left nothing.
    EXPECT_TRUE(numeroVisto(*outra, 601).isNull());
    geraTitulo(601, bom.Arquivo);
    // The two failed attempts used up no number: 601 gets the one right after 1001.
    EXPECT_EQ(numeroVisto(*outra, 601).toString(), QStringLiteral("1002"));
    EXPECT_EQ(outra->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto")).toInt(), 2);
    // The changed name was committed and the fixture resets only account 100, so account 101 is
    // put back by hand for the tests that follow.
    banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET nome = 'Outra Bradesco' WHERE sequencial_conta_corrente = 101"));
}

// The current boleto is the latest by time, then by key; its recorded name never leads out of
// the private folder.
TEST_F(BoletosGerados, TheCurrentBoletoIsWrittenIntoThePrivateFolder)
{
    // Two rows share the latest second, and the one with the lower key is inserted last, so
    // neither the time alone nor the order of insertion leads to row 9003.
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo,
                                                     boleto_impresso, data_criacao)
        VALUES (9001, 600, 'Tit600a.pdf', 'primeiro', '2026-03-01 09:00:00'),
               (9003, 600, 'Tit600c.pdf', 'atual', '2026-03-02 10:00:00'),
               (9002, 600, 'Tit600b.pdf', 'mesmo segundo, chave menor', '2026-03-02 10:00:00'))"));
    TF_eDocImpressaoBoleto form;
    const QString arquivo = form.carregarBoleto(600);
    EXPECT_EQ(arquivo, QDir(boleto::PastaPdfBoleto()).filePath(QStringLiteral("Tit600c.pdf")));
    EXPECT_EQ(Conteudo(arquivo), QByteArray("atual"));
    // Loaded again, the same file is written again.
    {
        // Spoils the copy on disk, so the next call can give the right contents only by writing
        // the file again from the database.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alterado");
    }
    EXPECT_EQ(form.carregarBoleto(600), arquivo);
    EXPECT_EQ(Conteudo(arquivo), QByteArray("atual"));
    // No boleto gives an empty path and no error, so the caller has to test for it.
    EXPECT_EQ(form.carregarBoleto(601), QString()) << "a title without boleto";

    // The default name is the title's number followed by 14 digits, so it is matched by its shape
    // and not by a fixed text.
    const QRegularExpression padrao(QStringLiteral("^Tit600\\d{14}\\.pdf$"));
    // What counts is the part after the last slash or backslash. A colon in it becomes a hyphen,
    // ".pdf" is added where no such extension exists in either case, and a name with nothing
    // usable left, such as "..", "pasta/" or blanks, falls back to the default.
    const struct {
        const char* nome; // nullptr: NULL
        const char* esperado; // nullptr: the default name
    } casos[] = {
        {"../../../tmp/invasor.pdf", "invasor.pdf"},
        {"C:\\Temp\\..\\boleto.pdf", "boleto.pdf"},
        {"relatorio", "relatorio.pdf"},
        {"dois:pontos.PDF", "dois-pontos.PDF"},
        {"..", nullptr},
        {"pasta/", nullptr},
        {"   ", nullptr},
        {nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome ? c.nome : "NULL");
        // Row 9003 is renamed because it is the current one; its time and key stay, so each case
        // loads the same contents under another name.
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber_boleto SET nome_arquivo = :nome WHERE id_titulo_receber_boleto = 9003"),
                        {{QStringLiteral("nome"), c.nome ? QVariant(QString::fromUtf8(c.nome)) : QVariant()}});
        const QString escrito = form.carregarBoleto(600);
        // The folder is checked for every name, also for those that climb upwards or give a drive.
        EXPECT_EQ(QFileInfo(escrito).absolutePath(), QFileInfo(boleto::PastaPdfBoleto()).absoluteFilePath());
        if (c.esperado)
            EXPECT_EQ(QFileInfo(escrito).fileName(), QString::fromUtf8(c.esperado));
        else
            EXPECT_TRUE(padrao.match(QFileInfo(escrito).fileName()).hasMatch()) << escrito.toStdString();
        EXPECT_EQ(Conteudo(escrito), QByteArray("atual"));
    }
}

TEST_F(BoletosGerados, EachRunMergesIntoAFileOfItsOwn)
{
    Programas programas;
    QTemporaryDir pasta;
    // One page and two pages, so the page count of a merged file tells which inputs went into it.
    const QString um = test::PdfDePaginas(pasta.filePath(QStringLiteral("um.pdf")), 1);
    const QString dois = test::PdfDePaginas(pasta.filePath(QStringLiteral("dois.pdf")), 2);
    TF_eDocImpressaoBoleto form;

    // Imprimir 0: opened.
    form.Imprimir = 0;
    ASSERT_TRUE(form.ImprimeBoletosGerados({dois, um}));
    // Kept aside because the next run sets ArquivoJuntado to its own file.
    const QString primeiro = form.ArquivoJuntado;
    EXPECT_EQ(QFileInfo(primeiro).absolutePath(), QFileInfo(boleto::PastaPdfBoleto()).absoluteFilePath());
    EXPECT_EQ(test::PaginasDoPdf(primeiro), 3u);
    // The second argument grows with the uses of that program over the whole test: abre_arquivo
    // goes from 1 to 3 and imprime_arquivo from 1 to 2.
    EXPECT_EQ(programas.dados("abre_arquivo", 1), QStringList{primeiro});

    // Imprimir 1, a user without an employee row: printed, into a file of this run's own.
    form.Imprimir = 1;
    ASSERT_TRUE(form.ImprimeBoletosGerados({um}));
    const QString segundo = form.ArquivoJuntado;
    EXPECT_NE(segundo, primeiro);
    EXPECT_TRUE(QFileInfo::exists(primeiro)) << "another run's file is left alone";
    EXPECT_EQ(test::PaginasDoPdf(segundo), 1u);
    EXPECT_EQ(programas.dados("imprime_arquivo", 1), QStringList{segundo});

    // The user's document emission mode "V": opened although Imprimir is 1.
    banco().execute(QStringLiteral("INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, modo_emissao_documento_edoc) "
                                   "VALUES (9901, ' ' || lower(tulva.usuario_banco()) || ' ', 'V')"));
    // The employee row holds the user name in lower case with blanks around it and is still found,
    // so its mode "V" prevails over Imprimir 1.
    ASSERT_TRUE(form.ImprimeBoletosGerados({um, um}));
    EXPECT_EQ(programas.dados("abre_arquivo", 2), (QStringList{primeiro, form.ArquivoJuntado}));
    // Left in place, the row would also turn later print runs of this database user into opened
    // files.
    banco().execute(QStringLiteral("DELETE FROM tulva_rh.funcionario WHERE codigo_funcionario = 9901"));

    // No file with a fixed name is made: with one, a run would overwrite a result that another
    // still has open.
    EXPECT_FALSE(QFileInfo::exists(QDir(boleto::PastaPdfBoleto()).filePath(QStringLiteral("Merge.pdf"))));
    // Nothing to merge, or a file that is no PDF: false, nothing shown.
    EXPECT_FALSE(form.ImprimeBoletosGerados({}));
    EXPECT_FALSE(form.ImprimeBoletosGerados({pasta.filePath(QStringLiteral("nao_existe.pdf"))}));

    // One title's current boleto, opened or printed.
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo, boleto_impresso) "
                                   "VALUES (600, 'Tit600.pdf', 'pdf')"));
    // The second argument chooses between opening, true, and printing, false. The stored bytes are
    // no real PDF, which does not matter here, as a single boleto is handed on without merging.
    EXPECT_TRUE(form.ImprimeBoletoGerado(600, true));
    EXPECT_TRUE(form.ImprimeBoletoGerado(600, false));
    // Title 601 has no boleto: the answer is false and no program is started, so the counts below
    // stay at three and two.
    EXPECT_FALSE(form.ImprimeBoletoGerado(601, true));
    const QString tit600 = QDir(boleto::PastaPdfBoleto()).filePath(QStringLiteral("Tit600.pdf"));
    // Index 2 is the third opening, after the two merged files above.
    EXPECT_EQ(programas.dados("abre_arquivo", 3).value(2), tit600);
    EXPECT_EQ(programas.dados("imprime_arquivo", 2).value(1), tit600);
}

} // namespace
