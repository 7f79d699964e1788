// The manual notes through the host program: tulva-host opens tulvafat's ex_nota_avulsa, a
// roteiro types a new note (category, customer, payment condition and charge species) and saves
// it, numbered by the category and given its condition's titles when asked; a second roteiro
// opens it from the list and closes it for emission, which lists its divergence: it has no items.
// A third cancels a seed note from the list through its dialog: situation 'C' with the reason, its
// title with a collection instruction written off. A fourth prints a closed note's boletos on laser
// from the list's "B&oleto": the pages go as a PDF a title into a folder under build/, read back
// page by page against the typeable lines the boleto rules give each title's drawn number.
#include "HostRun.h"
#include "TitulosHost.h"
#include "boleto/Titulo.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/Seeds.h"
#include "support/TextoPdf.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// The two host runs share what the test reads between them: the first saves the note, a query then
// finds its key and number, and the second picks it in the list by that number. A failure in the
// first half therefore stops the test before the second run starts.
TEST(NotasManuaisHost, ANewNoteIsSavedWithItsNumberAndTitlesAndClosingListsItsDivergence)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    // Each seed goes with a query counting a row that stands for it, here company 1 itself. The
    // tests repeat the same seeds at their start, so that each can be run alone or in another
    // order.
    test::SemeiaSeFaltar(*banco, "empresa", QStringLiteral("SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1"));
    test::SemeiaSeFaltar(*banco, "empresa_permitida",
                         QStringLiteral("SELECT count(*) FROM tulva.empresas_permitidas WHERE codigo_empresa = 1"));
    // Note 10801 stands for the whole notas_manuais seed; the customer and category 1081 typed
    // below are not looked for one by one.
    test::SemeiaSeFaltar(*banco, "notas_manuais",
                         QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 10801"));
    // Company 1 numbers its NF-e by species NFe, series 1; a condition of two instalments and a
    // charge species to type.
    for (const char* sql : {
             "UPDATE tulva_ven.parametros SET especie = 'NFe', serie = '1' WHERE codigo_empresa = 1",
             "UPDATE tulva.config_tulva SET moeda_nacional = 108",
             "INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) "
             "VALUES (1191, 191, '30/60 DIAS') ON CONFLICT DO NOTHING",
             "DELETE FROM tulva_ven.parcela_condicao WHERE codigo_condicao_pagamento = 191",
             "INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) VALUES (191, 1, 30), (191, 2, 60)",
             "INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (1191, 'CARTEIRA AVULSA') "
             "ON CONFLICT DO NOTHING"})
        banco->execute(QString::fromUtf8(sql));
    // The keys already in the table, joined as in "10801,10810", so that the saved note can be
    // told from the rest without knowing its key beforehand. string_agg gives NULL over an empty
    // table, hence the COALESCE to ''. It has to be read before the host runs.
    const QString antes = banco->scalar(QStringLiteral("SELECT COALESCE(string_agg(CAST(sequencial_nota_saida AS text), ','), '') "
                                                       "FROM tulva_mat.nota_saida")).toString();

    // The total is typed as 300 with no items, which the second run's divergence depends on. The
    // condition is typed by its code 191, not by its key 1191. The titles come from answering Yes
    // to the question shown on saving. The list is still open behind the detail window, so the
    // script ends by leaving it too.
    const test::HostRun novo = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("ex_nota_avulsa"),
                                                QStringLiteral("wait F_Nota_Avulsa\n"
                                                               "click B_Novo\n"
                                                               "wait F_Nota_Avulsa_Detalhe\n"
                                                               "type edtCategoria 1081\n"
                                                               "type edtCliente 1081\n"
                                                               "type edtTotalProdutos 300\n"
                                                               "type edtValorTotal 300\n"
                                                               "type edtCondicao 191\n"
                                                               "type edtEspecieCobranca 1191\n"
                                                               "click F_Nota_Avulsa_Detalhe/B_Grava\n"
                                                               "answer Yes Não existe título gerado para esta nota! Deseja gerar um "
                                                               "título neste momento?\n"
                                                               "gone F_Nota_Avulsa_Detalhe\n"
                                                               "click F_Nota_Avulsa/B_Sair\n"));
    // The exit code is asserted rather than expected, because the queries below make sense only if
    // the script ran to its end. The host's error and normal output go into the failure message.
    ASSERT_EQ(novo.code, 0) << novo.err.toStdString() << novo.out.toStdString();
    // The new note is whatever key is not in the earlier list. If that list was '',
    // string_to_array gives an empty array, = ANY over it is false and NOT turns it true, so every
    // row counts as new.
    const platform::Result n = banco->exec(QStringLiteral(
        "SELECT sequencial_nota_saida, nota_saida, especie, serie, codigo_cliente, sequencial_condicao_pagamento, origem "
        "  FROM tulva_mat.nota_saida WHERE NOT (sequencial_nota_saida = ANY(CAST(string_to_array(:antes, ',') AS numeric[]))) "
        " ORDER BY sequencial_nota_saida"),
                                           {{QStringLiteral("antes"), antes}});
    // Exactly one new row is required before row 0 is read: none would mean that nothing was
    // saved, two that the save ran twice or that something else wrote to the table meanwhile.
    ASSERT_EQ(n.rowCount(), 1) << novo.out.toStdString();
    // The key stays a QVariant because it is only bound back into later queries; the number
    // becomes an integer to be compared and to be typed into the next script.
    const QVariant chave = n.value(0, 0);
    const qint64 numero = n.value(0, 1).toLongLong();
    // Numbered by the NF-e counter past the company's NFe/1 notes in use.
    EXPECT_GT(numero, banco->scalar(QStringLiteral("SELECT max(nota_saida) FROM tulva_mat.nota_saida WHERE codigo_empresa = 1 "
                                                   "AND especie = 'NFe' AND serie = '1' AND sequencial_nota_saida <> :k"),
                                    {{QStringLiteral("k"), chave}})
                          .toLongLong());
    // The species was not typed in the script; NFe is what parametros was given for company 1
    // above.
    EXPECT_EQ(n.value(0, 2).toString(), QStringLiteral("NFe"));
    EXPECT_EQ(n.value(0, 4).toInt(), 1081);
    // The script typed code 191, while the note stores the condition's key, 1191, so this also
    // checks the lookup from one to the other.
    EXPECT_EQ(n.value(0, 5).toInt(), 1191);
    EXPECT_EQ(n.value(0, 6).toString(), QStringLiteral("M"));
    // Titles hang on a note through relacionamento_titulo_receber, so both the title and its link
    // must have been written to appear here. The order by parcela puts instalment 1 in row 0.
    const platform::Result t = banco->exec(QStringLiteral(
        "SELECT t.numero_titulo, t.parcela, t.valor FROM tulva_fin.titulo_receber t "
        "  JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber "
        " WHERE r.sequencial_nota_saida = :k ORDER BY t.parcela"),
                                           {{QStringLiteral("k"), chave}});
    // One title for each of the two parcela_condicao rows, 30 and 60 days. The delete before their
    // insert keeps this at two whatever condition 191 had earlier.
    ASSERT_EQ(t.rowCount(), 2);
    // The title carries the number drawn for the note, not the note's key.
    EXPECT_EQ(t.value(0, 0).toString(), QString::number(numero));
    // Only the sum is checked, so the split between instalments is left open: 150 + 150 and 100 +
    // 200 would both pass.
    EXPECT_EQ(t.value(0, 2).toDouble() + t.value(1, 2).toDouble(), 300);

    // The number found above replaces %1, so the pick lands on the note just saved. Waiting for
    // grdDivergencias makes the script go on only once the divergences are on screen, before it
    // leaves both windows.
    const test::HostRun fecha = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("ex_nota_avulsa"),
                                                 QStringLiteral("wait F_Nota_Avulsa\n"
                                                                "pick DBGrid1 Documento=%1\n"
                                                                "click B_Altera\n"
                                                                "wait F_Nota_Avulsa_Detalhe\n"
                                                                "click b_conferir_nota\n"
                                                                "wait grdDivergencias\n"
                                                                "click F_Nota_Avulsa_Detalhe/B_Sair\n"
                                                                "gone F_Nota_Avulsa_Detalhe\n"
                                                                "click F_Nota_Avulsa/B_Sair\n")
                                                     .arg(numero));
    ASSERT_EQ(fecha.code, 0) << fecha.err.toStdString() << fecha.out.toStdString();
    // All the note's divergences are joined into one string, so equality asks for this one and no
    // other: a second would give "Nota sem itens. | ..." and fail, and none gives NULL, read as an
    // empty string.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT string_agg(divergencia, ' | ') FROM tulva_mat.nota_saida_divergencia "
                                           "WHERE sequencial_nota_saida = :k"),
                            {{QStringLiteral("k"), chave}})
                  .toString(),
              QStringLiteral("Nota sem itens."));
}

// The note has two identities here: the list is searched by its number, 1010, while the SQL uses
// its key, 10810. Its title has the same key value, 10810, but in titulo_receber.
TEST(NotasManuaisHost, ANoteIsCancelledThroughItsDialogAndItsTitleWrittenOff)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::SemeiaSeFaltar(*banco, "empresa", QStringLiteral("SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1"));
    test::SemeiaSeFaltar(*banco, "empresa_permitida",
                         QStringLiteral("SELECT count(*) FROM tulva.empresas_permitidas WHERE codigo_empresa = 1"));
    test::SemeiaSeFaltar(*banco, "notas_manuais",
                         QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 10801"));
    // Note 10810 (1010, with an item and a title) of today, so the list shows it; its title has a
    // collection instruction and the company writes a cancelled note's titles off by type 9.
    for (const char* sql : {
             "UPDATE tulva_mat.nota_saida SET data_emissao = current_date WHERE sequencial_nota_saida = 10810",
             "INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES (9, 'Cancelamento de nota', 'N') "
             "ON CONFLICT DO NOTHING",
             "UPDATE tulva_ven.parametros SET codigo_baixa_cancelamento_nota = 9 WHERE codigo_empresa = 1",
             "INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca) "
             "VALUES (10810, 10810, 1) ON CONFLICT DO NOTHING"})
        banco->execute(QString::fromUtf8(sql));
    // The reason is typed before OK, and the confirmation is answered after it. Waiting for the
    // dialog to be gone keeps the script from leaving the list while the cancellation is still in
    // progress.
    const test::HostRun cancela = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("ex_nota_avulsa"),
                                                   QStringLiteral("wait F_Nota_Avulsa\n"
                                                                  "pick DBGrid1 Documento=1010\n"
                                                                  "click b_cancela\n"
                                                                  "wait F_Nota_Avulsa_Cancela\n"
                                                                  "type Edit1 Cliente desistiu\n"
                                                                  "click F_Nota_Avulsa_Cancela/B_OK\n"
                                                                  "answer Yes Confirma o cancelamento da Nota de Saida!\n"
                                                                  "gone F_Nota_Avulsa_Cancela\n"
                                                                  "click F_Nota_Avulsa/B_Sair\n"));
    ASSERT_EQ(cancela.code, 0) << cancela.err.toStdString() << cancela.out.toStdString();
    // The note and its title are tied by their literal keys and not by a shared column, so the
    // result is one row when both exist and none when either is missing.
    const platform::Result n = banco->exec(QStringLiteral(
        "SELECT n.situacao, n.observacoes_livros_fiscais, n.data_cancelamento IS NOT NULL, t.data_baixa IS NOT NULL, t.codigo_tipo_baixa, "
        "       t.valor_recebido, t.valor "
        "  FROM tulva_mat.nota_saida n JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = 10810 "
        " WHERE n.sequencial_nota_saida = 10810"));
    ASSERT_EQ(n.rowCount(), 1);
    EXPECT_EQ(n.value(0, 0).toString(), QStringLiteral("C"));
    // The reason typed in the dialog ends up in the note's observacoes_livros_fiscais, with
    // nothing added around it.
    EXPECT_EQ(n.value(0, 1).toString(), QStringLiteral("Cliente desistiu"));
    EXPECT_TRUE(n.value(0, 2).toBool());
    EXPECT_TRUE(n.value(0, 3).toBool());
    // The write-off type is the one set in parametros above, so a type fixed elsewhere would show
    // up here.
    EXPECT_EQ(n.value(0, 4).toInt(), 9);
    // The write-off is for the whole title: the amount received is compared with the title's own
    // value, so the test does not depend on the seeded amount.
    EXPECT_DOUBLE_EQ(n.value(0, 5).toDouble(), n.value(0, 6).toDouble());
}

// Note 1060 (seed notas_manuais_boletos_laser: three open titles of 200.00 on bank 004, whose
// account numbers its boletos from 2001) printed on laser through the boleto window: one page a
// title, each showing the typeable line of its nosso número, the value and the due date, as the
// bank's rules compute it; the numbers drawn in the account's range, its counter moved on.
TEST(NotasManuaisHost, AClosedNotesBoletosArePrintedOnLaserOneTitleAPage)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::SemeiaSeFaltar(*banco, "empresa", QStringLiteral("SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1"));
    test::SemeiaSeFaltar(*banco, "empresa_permitida",
                         QStringLiteral("SELECT count(*) FROM tulva.empresas_permitidas WHERE codigo_empresa = 1"));
    test::SemeiaSeFaltar(*banco, "notas_manuais",
                         QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 10801"));
    test::SemeiaSeFaltar(*banco, "notas_manuais_boletos_laser",
                         QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 10860"));
    // Of today, so the list shows it; company 1 prints its boletos on laser for this road only.
    const QVariant laser = banco->scalar(QStringLiteral("SELECT imprime_boleto_laser FROM tulva_fin.parametros WHERE codigo_empresa = 1"));
    // The starting point is reset on each run: the three titles lose their bank numbers and the
    // account's counter goes back to 2000, so the print has to draw 2001, 2002 and 2003. The last
    // statement is an upsert because company 1 may have no row in parametros yet.
    for (const char* sql : {
             "UPDATE tulva_mat.nota_saida SET data_emissao = current_date, data_saida = current_date WHERE sequencial_nota_saida = 10860",
             "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL WHERE sequencial_titulo_receber BETWEEN 10860 AND 10862",
             "UPDATE tulva_fin.conta_corrente SET numero_boleto = 2000 WHERE sequencial_conta_corrente = 10860",
             "INSERT INTO tulva_fin.parametros (codigo_empresa, imprime_boleto_laser) VALUES (1, 1) "
             "ON CONFLICT (codigo_empresa) DO UPDATE SET imprime_boleto_laser = 1"})
        banco->execute(QString::fromUtf8(sql));

    // The folder is emptied and made again because the reading below takes every tulva-*.pdf in
    // it; files left from an earlier run would be counted as pages of this one.
    QDir saida(QStringLiteral(TULVA_SAIDA_HOST "/boletos_nota_manual"));
    saida.removeRecursively();
    ASSERT_TRUE(QDir().mkpath(saida.path()));
    // Declared outside the block so that the result outlives the configuration object, which ends
    // at the closing brace.
    test::HostRun impressao;
    {
        // The object must have a name: an unnamed temporary would be destroyed at its semicolon,
        // before the host run it is meant to cover.
        const test::ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), saida.path()}});
        impressao = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("ex_nota_avulsa"),
                                     QStringLiteral("wait F_Nota_Avulsa\n"
                                                    "pick DBGrid1 Documento=1060\n"
                                                    "click b_imprime_boleto\n"
                                                    "wait F_Nota_Faturada_Detalhe_Impressao\n"
                                                    "type CurrencyEdit1 4\n"
                                                    "click b_laser\n"
                                                    "click F_Nota_Faturada_Detalhe_Impressao/b_sair\n"
                                                    "gone F_Nota_Faturada_Detalhe_Impressao\n"
                                                    "click F_Nota_Avulsa/B_Sair\n"));
    }
    // The company's setting is put back before the exit code is asserted, since a failed ASSERT
    // returns from the test at once and would leave laser printing on for later tests.
    banco->execute(QStringLiteral("UPDATE tulva_fin.parametros SET imprime_boleto_laser = :l WHERE codigo_empresa = 1"),
                   {{QStringLiteral("l"), laser}});
    ASSERT_EQ(impressao.code, 0) << impressao.err.toStdString() << impressao.out.toStdString();

    // The titles with the numbers the print drew, in the account's range.
    const platform::Result t = banco->exec(QStringLiteral(
        "SELECT t.sequencial_titulo_receber, t.numero_titulo_banco, t.valor, t.data_vencimento, a.codigo_agencia, "
        "       c.numero_conta, c.digito_conta, k.carteira_impressao "
        "  FROM tulva_fin.titulo_receber t "
        "  JOIN tulva_fin.conta_corrente c ON c.sequencial_conta_corrente = t.sequencial_conta_corrente "
        "  JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia "
        "  JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = t.id_especie_cobranca "
        "  JOIN tulva_fin.carteira k ON k.codigo_carteira = e.codigo_carteira "
        "  JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber "
        " WHERE r.sequencial_nota_saida = 10860 ORDER BY t.sequencial_titulo_receber"));
    // The joins are inner ones, so a title without account, branch, charge species or portfolio
    // would drop out; three rows mean that each has all the fields used below.
    ASSERT_EQ(t.rowCount(), 3);
    double soma = 0;
    QStringList linhas, nossos;
    QSet<QString> numeros;
    for (int i = 0; i < t.rowCount(); ++i) {
        SCOPED_TRACE(t.value(i, 0).toInt());
        const QString numero = t.value(i, 1).toString();
        ASSERT_FALSE(numero.isEmpty()) << "every title numbered";
        // With the counter at 2000, three draws give 2001 to 2003. The range is checked here title
        // by title, and the set catches repeats after the loop, so together they allow just those
        // three numbers, in whichever order.
        EXPECT_GE(numero.toLongLong(), 2001);
        EXPECT_LE(numero.toLongLong(), 2003);
        numeros.insert(numero);
        soma += t.value(i, 2).toDouble();
        // The expected line is worked out from the stored fields by the boleto classes, not copied
        // from the print. The test thus checks that the print agrees with those classes; it does
        // not check the bank's rules themselves.
        boleto::TgbTitulo titulo;
        titulo.Cedente.ContaBancaria.Banco.setCodigo(u"004");
        titulo.Cedente.ContaBancaria.CodigoAgencia = t.value(i, 4).toString();
        titulo.Cedente.ContaBancaria.NumeroConta = t.value(i, 5).toString();
        titulo.Cedente.ContaBancaria.DigitoConta = t.value(i, 6).toString();
        titulo.Carteira = t.value(i, 7).toString();
        titulo.NossoNumero = numero;
        titulo.ValorDocumento = boleto::Money::fromDouble(t.value(i, 2).toDouble());
        titulo.DataVencimento = t.value(i, 3).toDate();
        // The line is taken only after the fields above are filled, since it is derived from them.
        // Linhas and nossos grow together, so index i is the same title in both.
        linhas << titulo.CodigoBarra().LinhaDigitavel();
        // The number is padded with zeros to seven places and followed by a dash and the check
        // digit: 2001 becomes "0002001-" plus the digit.
        nossos << numero.rightJustified(7, u'0') + u'-' + titulo.DigitoNossoNumero();
    }
    EXPECT_EQ(numeros.size(), 3) << "three numbers drawn";
    // The three titles of 200.00 add up to 600.00, which must be the note's total.
    EXPECT_DOUBLE_EQ(soma, banco->scalar(QStringLiteral("SELECT valor_total FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 10860"))
                               .toDouble());
    // The counter holds the last number drawn, not the next one free: 2000 plus three draws is
    // 2003.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT numero_boleto FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = 10860"))
                  .toInt(),
              2003);

    // The print: a PDF a title; its pages, one a title, each with one title's typeable line.
    QStringList paginas;
    // Files are read in name order, but nothing below relies on it: a page is matched to its title
    // by content.
    for (const QString& arquivo : saida.entryList({QStringLiteral("tulva-*.pdf")}, QDir::Files, QDir::Name)) {
        const QString texto = test::TextoDoPdf(saida.filePath(arquivo), false);
        ASSERT_FALSE(texto.isEmpty()) << arquivo.toStdString();
        // A form feed separates the pages in the extracted text. Blank pieces are skipped so that
        // they do not add to the page count.
        for (const QString& pagina : texto.split(u'\f', Qt::SkipEmptyParts))
            if (!pagina.trimmed().isEmpty()) paginas << test::SemBrancos(pagina);
    }
    ASSERT_EQ(paginas.size(), 3) << impressao.out.toStdString();
    // Holds the indexes of the titles found on some page, for the check after the loop.
    QSet<int> vistas;
    for (int p = 0; p < paginas.size(); ++p) {
        int achada = -1;
        // The search goes on after a match, on purpose: stopping at the first would hide a page
        // that shows two titles.
        for (int i = 0; i < linhas.size(); ++i)
            if (paginas[p].contains(test::SemBrancos(linhas[i]))) {
                EXPECT_EQ(achada, -1) << "page " << p << " shows two titles";
                achada = i;
            }
        // Asserted because achada is used as a title's index from here on, and -1 is none.
        ASSERT_NE(achada, -1) << "page " << p << ": " << paginas[p].toStdString();
        vistas.insert(achada);
        // The nosso número with the bank's check digit, none of the other titles'.
        for (int i = 0; i < nossos.size(); ++i)
            EXPECT_EQ(paginas[p].contains(nossos[i]), i == achada) << "page " << p << ": " << nossos[i].toStdString();
        // The expected texts are written without blanks because the pages were stripped of theirs,
        // so the check does not depend on how the layout spaces or breaks the address.
        for (const char* pagador : {"PagadorMERCADOAVULSOLTDA", "CNPJ:04.252.011/0001-10", "RUADASFLORES108,79002-000CentroCAMPOGRANDE"})
            EXPECT_TRUE(paginas[p].contains(QString::fromUtf8(pagador))) << "the customer and its address: " << pagador;
    }
    // With three pages matched to a title each, three different indexes mean one page for each
    // title. Pages matched to 0, 0 and 2 would give a size of 2 and fail.
    EXPECT_EQ(vistas.size(), 3) << "each title printed once";
}

} // namespace
