// Typed bill codes without a database: every bank's boleto (the boleto core's own cases) accepted,
// converted and cut as the modality pages read it, slips and wrong counts refused; the code edits'
// decisions; collection codes built here from FEBRABAN's published layout, decoded and refused.
#include "payables/modality/CodigosDigitados.h"
#include "payables/modality/LeiauteBoleto.h"

#include "boleto/CasosBancos.h"
#include "boleto/CodigoDigitado.h"
#include "boleto/Modulos.h"
#include "boleto/RegrasBanco.h"
#include "CodigoArrecadacaoTeste.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::payables::modality;
using boleto::test::Algarismos;
using boleto::test::Caso;
using boleto::test::kCasos;
using boleto::test::Monta;
using test::codigoArrecadacao;
using test::dac;

namespace {

// Checks typed bank slip and collection bill codes by taking a good code, feeding it to the
// payables functions, then damaging one thing at a time and expecting a named refusal. Boleto
// codes come from the core's case table, so the parameterised tests repeat for its entries.
// Collection codes come from codigoArrecadacao, whose dac also gives the expected block digits.
// The decision tests run tables of steps through the edits' exit and Enter functions and compare
// the returned decision, with no form involved. trocaDigito supplies the slips on a copy of its
// text, so one good code serves several steps.
QString trocaDigito(QString texto, qsizetype posicao) // position from 1
{
    // Positions count from 1, as in the layouts, while QString indexes from 0. The caller must
    // pass a position inside the text, because nothing here checks it.
    QChar& c = texto[posicao - 1];
    // A 9 wraps to 0 and other digits go up by one, so the text keeps its length and always
    // differs in exactly one place. A refusal afterwards therefore comes from a check digit and
    // not from the count.
    c = c == u'9' ? u'0' : QChar(c.unicode() + 1);
    return texto;
}

class CodigoBoletoBanco : public ::testing::TestWithParam<Caso> {};

TEST_P(CodigoBoletoBanco, AcceptedConvertedAndCutAsTheCoreBuiltIt)
{
    const Caso& c = GetParam();
    boleto::TgbTitulo t = Monta(c.banco, c.dados);
    const QString codigo = t.CodigoBarra().Codigo;
    const QString linha = Algarismos(t.CodigoBarra().LinhaDigitavel());
    // Stops the test unless the formatted line comes down to 47 digits, the count that the checks
    // below take for granted.
    ASSERT_EQ(linha.size(), 47);

    EXPECT_EQ(RecusaCodigoBoleto(codigo, false), QString());
    EXPECT_EQ(RecusaCodigoBoleto(linha, true), QString());
    // The conversion has to give back the same 44 digits, general digit included, so a line typed
    // by hand and a barcode read by scanner lead to one stored value.
    EXPECT_EQ(boleto::LinhaDigitavelParaCodBarra(linha), codigo);

    // A bank's configured layout cuts the barcode into the fields the core put there.
    const std::vector<PecaLeiaute> leiaute = {
        {1, "Banco", "CODIGO_BANCO", 1, 3},           {2, "Moeda", "MOEDA", 4, 1},
        {3, "Dígito", "DIGITO_CODIGO_BARRA", 5, 1},   {4, "Fator", "FATOR_VENCIMENTO", 6, 4},
        {5, "Valor", "VALOR_DOCUMENTO", 10, 10},      {6, "Campo Livre", "CAMPO_LIVRE", 20, 25},
    };
    // The callback tells the cutter each column's type. The value is read as a number and the rest
    // stay text, which keeps leading zeros such as those of bank 001. The starts count from 1 and
    // the lengths 3, 1, 1, 4, 10 and 25 add up to the 44 digits.
    const DivisaoCodigo d = DivideCodigoBarra(codigo, leiaute, [](const QString& coluna) {
        return std::optional(coluna == u"VALOR_DOCUMENTO" ? TipoCampo::Flutuante : TipoCampo::Texto);
    });
    // A refusal or a wrong count ends the test here, because the indexes 0 to 5 below need six
    // written fields.
    ASSERT_EQ(d.recusa, QString());
    ASSERT_EQ(d.escritas.size(), 6u);
    const boleto::RegrasBanco* regras = boleto::EncontraRegrasBanco(QString::fromLatin1(c.banco));
    ASSERT_NE(regras, nullptr);
    EXPECT_EQ(d.escritas[0].valor.toString(), regras->Codigo());
    EXPECT_EQ(d.escritas[1].valor.toString(), u"9");
    // The general digit sits at position 5, so left(4) with mid(5) leaves the 43 digits it is
    // worked from.
    EXPECT_EQ(d.escritas[2].valor.toString(),
              QString::number(boleto::DigitoGeralBoleto(QString(codigo.left(4) + codigo.mid(5)))));
    EXPECT_EQ(d.escritas[3].valor.toString(), boleto::FatorVencimentoBoleto(t.DataVencimento));
    // The ten value digits carry no decimal point, so this also proves that the last two are taken
    // as centavos.
    EXPECT_DOUBLE_EQ(d.escritas[4].valor.toDouble(), t.ValorDocumento.toDouble());
    EXPECT_EQ(d.escritas[5].valor.toString(), regras->GetCampoLivreCodigoBarra(t));
}

TEST_P(CodigoBoletoBanco, OneSlipOrAWrongCountIsRefused)
{
    const Caso& c = GetParam();
    boleto::TgbTitulo t = Monta(c.banco, c.dados);
    const QString codigo = t.CodigoBarra().Codigo;
    const QString linha = Algarismos(t.CodigoBarra().LinhaDigitavel());
    const QString codigoIncorreto = QString::fromUtf8(kMsgCodigoIncorreto);
    const QString linhaIncorreta = QString::fromUtf8(kMsgLinhaIncorreta);

    // Position 5 is the general digit itself; the other 43 digits stay good and no longer agree
    // with it.
    EXPECT_EQ(RecusaCodigoBoleto(trocaDigito(codigo, 5), false), codigoIncorreto);
    // Each field of the line (its free-field digits), and the general digit no field covers.
    for (qsizetype posicao : {5, 15, 25, 33}) {
        SCOPED_TRACE(posicao);
        // The line's fields span digits 1 to 10, 11 to 21 and 22 to 32, so 5, 15 and 25 break one
        // field each. Digit 33 is the general digit, which is caught only by rebuilding the
        // barcode.
        EXPECT_EQ(RecusaCodigoBoleto(trocaDigito(linha, posicao), true), linhaIncorreta);
    }
    // The count is read before any digit: a short code is never read with zeros for what it lacks.
    for (const QString& texto : {codigo.left(43), codigo + u'0', linha.left(45)})
        EXPECT_EQ(RecusaCodigoBoleto(texto, false), QString::fromUtf8(kMsgQuantidadeCodigo)) << texto.size();
    // These are 43, 45, 48 and 46 digits. The first two are close to a barcode's length, yet in
    // line mode the message is still the line's own.
    for (const QString& texto : {linha.left(43), linha.left(45), linha + u'0', linha.left(46)})
        EXPECT_EQ(RecusaCodigoBoleto(texto, true), QString::fromUtf8(kMsgQuantidadeLinha)) << texto.size();
}

// GoogleTest needs distinct names within a suite. The index keeps them apart when a bank has more
// than one case: bank 341 at index 7 gives "b341_7".
std::string NomeCaso(const ::testing::TestParamInfo<Caso>& info)
{
    std::string nome = std::string("b") + info.param.banco + "_" + std::to_string(info.index);
    return nome;
}

INSTANTIATE_TEST_SUITE_P(Bancos, CodigoBoletoBanco, ::testing::ValuesIn(kCasos), NomeCaso);

TEST(CodigoBoleto, LettersAreWrongDigitsAndTheLengthComesFirst)
{
    const QString codigo = Monta("341", kCasos[0].dados).CodigoBarra().Codigo;
    QString comLetra = codigo;
    // Index 20 falls in the free field and the length stays 44, so the count passes and the letter
    // itself is what gets refused.
    comLetra[20] = u'A';
    EXPECT_EQ(RecusaCodigoBoleto(comLetra, false), QString::fromUtf8(kMsgCodigoIncorreto));
    // The text is wrong in both length and content, so the message shows which check runs first.
    EXPECT_EQ(RecusaCodigoBoleto(QString(43, u'x'), false), QString::fromUtf8(kMsgQuantidadeCodigo));
    EXPECT_EQ(RecusaCodigoBoleto(QString(48, u'x'), true), QString::fromUtf8(kMsgQuantidadeLinha));
}

// The code edits' exits and Enter over the member table.
TEST(CodigoBoleto, ExitAndEnterDecisionsByMember)
{
    boleto::TgbTitulo t = Monta("001", kCasos[0].dados);
    const QString codigo = t.CodigoBarra().Codigo;
    const QString linha = Algarismos(t.CodigoBarra().LinhaDigitavel());
    // Digit 15 lies in the line's second field, so this line has the right count and one wrong
    // field digit.
    const QString errada = trocaDigito(linha, 15);
    const auto* bb = MembroCodigoBoletoDoEdit(QStringLiteral("edtCodBarBB"));
    const auto* santander = MembroCodigoBoletoDoEdit(QStringLiteral("edtCodBarSantander"));
    const auto* banrisul = MembroCodigoBoletoDoEdit(QStringLiteral("edtBanrisulCodBarraTT"));
    const auto* citi = MembroCodigoBoletoDoEdit(QStringLiteral("edtCodBarCtb"));
    const auto* safra = MembroCodigoBoletoDoEdit(QStringLiteral("edtSafraCodBarraTT"));
    // The lookups return pointers that the steps dereference, so a member missing from the table
    // must stop the test here.
    ASSERT_TRUE(bb && santander && banrisul && citi && safra);
    EXPECT_EQ(MembrosCodigoBoleto().size(), 13u);

    // One step is one call and its expected decision. The field enter picks the function, linha
    // says whether the text is a typed line or a barcode, and bancoFornecedor reaches the exit
    // function alone, since Enter takes no supplier bank.
    struct Passo {
        const char* caso;
        const MembroCodigoBoleto* membro;
        bool enter;
        QString texto, modalidade;
        bool linha;
        QString bancoFornecedor;
        QString mensagem;
        bool corta;
    };
    const QString l = QString::fromUtf8(kMsgLinhaIncorreta);
    // Rows come in contrasting groups. The same good barcode is not cut on leaving and is cut by
    // Enter; the same wrong line is refused under modality "31" and cut without a message under
    // "01". The last two rows pass a bare "COB" and "3" to show that part of a modality code is
    // enough to have the line checked.
    const Passo passos[] = {
        {"a wrong line left, checked modality", bb, false, errada, "31", true, "", l, false},
        {"a wrong line by Enter is checked first", bb, true, errada, "30", true, "", l, false},
        {"a wrong barcode by Enter", bb, true, trocaDigito(codigo, 5), "31", false, "",
         QString::fromUtf8(kMsgCodigoIncorreto), false},
        {"a good line left is cut", bb, false, linha, "31", true, "", "", true},
        {"a barcode left is never cut", bb, false, codigo, "31", false, "", "", false},
        {"a barcode by Enter is cut", bb, true, codigo, "31", false, "", "", true},
        {"a modality not checked: a wrong line is cut", bb, false, errada, "01", true, "", "", true},
        {"\"!\" is never cut", bb, true, "!", "01", false, "", "", false},
        {"an empty edit by Enter", bb, true, "", "31", false, "", "", false},
        {"blanks by Enter on another tab go on", bb, true, "   ", "01", false, "", "", true},
        {"Citibank trims blanks to empty", citi, true, "   ", "081", false, "", "", false},
        {"supplier bank first, whatever the modality", banrisul, false, codigo, "01", false, " ",
         QString::fromUtf8(kMsgInformeBancoFornecedor), false},
        {"an empty code with no supplier bank", banrisul, false, "", "30", false, "", "", false},
        {"contained in: Safra's COB", safra, false, errada, "COB", true, "422", l, false},
        {"contained in: Banrisul's 3", banrisul, false, errada, "3", true, "041", l, false},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.caso);
        const DecisaoCodigoBoleto d = p.enter ? EnterCodigoBoleto(*p.membro, p.texto, p.modalidade, p.linha)
                                              : SaiCodigoBoleto(*p.membro, p.texto, p.modalidade, p.linha, p.bancoFornecedor);
        EXPECT_EQ(d.mensagem, p.mensagem);
        EXPECT_EQ(d.corta, p.corta);
        // The warning box belongs to the missing supplier bank alone; the digit messages must come
        // without it. The next check ties the move of focus to that same case.
        EXPECT_EQ(d.caixaAdvertencia, p.mensagem == QString::fromUtf8(kMsgInformeBancoFornecedor));
        EXPECT_EQ(d.focoBancoFornecedor, d.caixaAdvertencia);
        // Cutting is only signalled by corta. None of these steps may hand back a column to write.
        EXPECT_TRUE(d.escritas.empty());
    }

    // Santander keeps the barcode of a good line itself, and cuts the line.
    const DecisaoCodigoBoleto s = SaiCodigoBoleto(*santander, linha, QStringLiteral("11"), true, {});
    EXPECT_TRUE(s.corta);
    // The size is asserted before the first element is read, and it also proves that nothing
    // besides the barcode is written.
    ASSERT_EQ(s.escritas.size(), 1u);
    EXPECT_EQ(s.escritas[0].coluna, u"CODIGO_BARRA_BOLETO");
    EXPECT_EQ(s.escritas[0].valor.toString(), codigo);
    // The same good line under modality "01" writes nothing, so Santander's extra column depends
    // on the modality and not just on the line being good.
    EXPECT_TRUE(SaiCodigoBoleto(*santander, linha, QStringLiteral("01"), true, {}).escritas.empty());
}

// --- FEBRABAN collection codes -------------------------------------------------------------

TEST(CodigoArrecadacao, BlocksAmountAndDueDateBySegmentAndIdentifier)
{
    // The issue date is the lower limit for a due date found in the free field. With 1 March 2025,
    // "20250301" is kept and "20250228" is ignored.
    const QDate emissao(2025, 3, 1);
    struct CasoArrecadacao {
        char segmento, identificador;
        qint64 centavos;
        const char* inicioLivre; // the free field's first 8 digits
        QDate vencimento;        // expected; null: none kept
    };
    // The dates cover both sides of the issue date and impossible months and days. A free field
    // that holds no usable date is still a good code: it decodes without refusal and leaves the
    // due date null.
    const CasoArrecadacao casos[] = {
        {'1', '6', 15790, "20250320", QDate(2025, 3, 20)},   // city hall, modulo 10, dated
        {'2', '7', 100, "00000000", {}},                     // sanitation, no date
        {'3', '8', 987654, "20250301", QDate(2025, 3, 1)},   // energy, modulo 11, the issue date itself
        {'4', '9', 4200, "20250228", {}},                    // telecom, a day before the issue date
        {'5', '6', 1, "20251301", {}},                       // government body, month 13
        {'6', '8', 123456789, "20250410", QDate(2025, 4, 10)}, // companies: the free field from position 24
        {'7', '7', 50000, "20250332", {}},                   // traffic fines, day 32
        {'8', '9', 3100, "20250315", QDate(2025, 3, 15)},    // a segment the layout reserves: read as any but 6
        {'9', '9', 77, "20260115", QDate(2026, 1, 15)},      // bank's own use
    };
    for (const CasoArrecadacao& c : casos) {
        SCOPED_TRACE(std::string(1, c.segmento) + c.identificador);
        // The date's 8 digits and 17 of filler make 25. Segment 6 keeps 21 of them because its
        // company part takes 8 digits instead of 4, so both forms reach the 43 digits
        // codigoArrecadacao asserts.
        const QString livre = (QString::fromLatin1(c.inicioLivre) + QStringLiteral("98765432109876543"))
                                  .left(c.segmento == '6' ? 21 : 25);
        const QString codigo = codigoArrecadacao(c.segmento, c.identificador, c.centavos, livre);
        ASSERT_EQ(codigo.size(), 44);
        // Identifiers 6 and 7 mean modulo 10, and 8 and 9 mean modulo 11. The choice holds for the
        // general digit and for the four block digits alike.
        const int modulo = c.identificador == '6' || c.identificador == '7' ? 10 : 11;

        const boleto::TCodBarFEBRABAN lido = boleto::DecompoeCodBarFEBRABAN(codigo, emissao);
        ASSERT_EQ(lido.Recusa, boleto::RecusaCodigo::Nenhuma);
        const QString blocos[] = {lido.linhaDigitavelBloco1, lido.linhaDigitavelBloco2, lido.linhaDigitavelBloco3,
                                  lido.linhaDigitavelBloco4};
        for (int i = 0; i < 4; ++i) {
            // Four blocks of 11 cover the 44 digits, and a check digit on each makes the 48 of the
            // line. In the first case block 1 is 81620000001: its weighted digits add up to 15,
            // the remainder is 5 and so is the digit, giving 816200000015.
            const QString onze = codigo.mid(i * 11, 11);
            EXPECT_EQ(blocos[i], onze + QString::number(dac(onze, modulo))) << i;
        }
        EXPECT_EQ(lido.LinhaDigitavel().size(), 48);
        EXPECT_EQ(lido.Valor.cents(), c.centavos);
        EXPECT_EQ(lido.DataVencimento, c.vencimento);
        // The yes or no function must agree with the decoded date, including the rows where the
        // free field holds digits that are no date.
        EXPECT_EQ(boleto::CodBarPossuiVencimento(codigo, emissao), c.vencimento.isValid());
        EXPECT_EQ(lido.codigoBarra, codigo);

        // One slip anywhere but the digit itself, and the digit itself, are refused.
        EXPECT_EQ(boleto::DecompoeCodBarFEBRABAN(trocaDigito(codigo, 4), emissao).Recusa, boleto::RecusaCodigo::Digito);
        EXPECT_EQ(boleto::DecompoeCodBarFEBRABAN(trocaDigito(codigo, 30), emissao).Recusa, boleto::RecusaCodigo::Digito)
            << "modulo " << modulo;
        EXPECT_EQ(boleto::DecompoeCodBarFEBRABAN(codigo.left(43), emissao).Recusa, boleto::RecusaCodigo::Quantidade);
        EXPECT_EQ(boleto::DecompoeCodBarFEBRABAN(codigo + u'1', emissao).Recusa, boleto::RecusaCodigo::Quantidade);
        // A code one digit short has no due date, even though its free field may still show a
        // complete one.
        EXPECT_FALSE(boleto::CodBarPossuiVencimento(codigo.left(43), emissao));
    }
}

// The bill sub-tabs: the barcode typed, or the four blocks, and the read-only flags.
TEST(CodigoArrecadacao, SubTabBarcodeAndBlocks)
{
    const QDate emissao(2025, 3, 1);
    const QString codigo = codigoArrecadacao('2', '6', 15790, QStringLiteral("2025032012345678901234567"));
    const boleto::TCodBarFEBRABAN lido = boleto::DecompoeCodBarFEBRABAN(codigo, emissao);
    const std::array<QString, 4> blocos = {lido.linhaDigitavelBloco1, lido.linhaDigitavelBloco2,
                                           lido.linhaDigitavelBloco3, lido.linhaDigitavelBloco4};
    const MembroContaTributo* banrisul = MembroContaTributoDoBanco(41);
    const MembroContaTributo* santander = MembroContaTributoDoBanco(33);
    ASSERT_TRUE(banrisul && santander);
    // A bank without this sub-tab gives a null pointer, so callers must test the result before
    // using it.
    EXPECT_EQ(MembroContaTributoDoBanco(1), nullptr);

    // Finds the value written to a column, or an invalid QVariant when the column is not among the
    // writes. That lets the checks below tell "not written" from "written as zero".
    auto valorDe = [](const DecisaoContaTributo& d, const char* coluna) {
        for (const Escrita& e : d.escritas)
            if (e.coluna == QLatin1String(coluna)) return e.valor;
        return QVariant();
    };
    // The barcode typed: blocks, line, value and the due date, which locks its edit.
    DecisaoContaTributo d = SaiCodigoContaTributo(*santander, codigo, emissao);
    EXPECT_EQ(d.mensagem, QString());
    EXPECT_EQ(valorDe(d, "LINHA_DIGITAVEL_BOLETO").toString(), blocos[0] + blocos[1] + blocos[2] + blocos[3]);
    EXPECT_EQ(valorDe(d, "DATA_VENCIMENTO_BOLETO").toDate(), QDate(2025, 3, 20));
    // The barcode holds 15790 centavos, which must reach the columns as 157.90.
    EXPECT_DOUBLE_EQ(valorDe(d, "VALOR").toDouble(), 157.90);
    EXPECT_DOUBLE_EQ(valorDe(d, "VALOR_DOCUMENTO").toDouble(), 157.90);
    EXPECT_TRUE(d.travaVencimento);
    // The document value is written for Santander and not for Banrisul, so the list of columns
    // depends on the member.
    EXPECT_FALSE(valorDe(SaiCodigoContaTributo(*banrisul, codigo, emissao), "VALOR_DOCUMENTO").isValid());
    // Position 10 is inside the value, so a mistyped amount shows up as a general digit that does
    // not match.
    EXPECT_EQ(SaiCodigoContaTributo(*banrisul, trocaDigito(codigo, 10), emissao).mensagem,
              QString::fromUtf8(kMsgDigitoNaoConfere));
    // Leaving the edit empty is no error and must not overwrite columns that already hold
    // something.
    EXPECT_TRUE(SaiCodigoContaTributo(*banrisul, {}, emissao).escritas.empty());

    // The four blocks typed: written, the barcode first, only when all of them and the barcode pass.
    d = SaiBlocoContaTributo(*banrisul, true, 3, blocos, emissao);
    EXPECT_EQ(d.mensagem, QString());
    ASSERT_FALSE(d.escritas.empty());
    // The order of the writes is part of the result: the barcode has to be the first element.
    EXPECT_EQ(d.escritas[0].coluna, u"CODIGO_BARRA_BOLETO");
    EXPECT_EQ(d.escritas[0].valor.toString(), codigo);

    using Foco = DecisaoContaTributo::Foco;
    // One step leaves one block. The field indice counts from 0, linha tells whether the
    // four-block radio is chosen, and blocos holds the edits' whole state at that moment.
    struct PassoBloco {
        const char* caso;
        const MembroContaTributo* membro;
        bool linha;
        int indice;
        std::array<QString, 4> blocos;
        QString mensagem;
        Foco foco;
    };
    std::array<QString, 4> tres = blocos;
    tres[3].clear();
    std::array<QString, 4> curto = blocos;
    curto[1].chop(1);
    std::array<QString, 4> semBloco1 = blocos;
    semBloco1[0].chop(1);
    std::array<QString, 4> digitoErrado = blocos;
    // Digit 12 is the block's own check digit; the 11 digits before it stay good.
    digitoErrado[2] = trocaDigito(digitoErrado[2], 12);
    // Block digits that hold while the barcode's general digit does not: the value changed in
    // block 1 with block 1's own digit worked again.
    std::array<QString, 4> geralErrado = blocos;
    {
        // Position 8 is the fourth of the value's 11 digits. It goes from 0 to 1, which turns
        // 15790 centavos into 10015790.
        const QString onze = trocaDigito(blocos[0].left(11), 8);
        // Identifier 6 calls for modulo 10. With this digit worked again the block passes on its
        // own, and the fault can show only in the barcode rebuilt from all four.
        geralErrado[0] = onze + QString::number(dac(onze, 10));
    }
    // Equal messages with different focus are deliberate: with block 1 incomplete Banrisul goes to
    // the code edit, while Santander stays on the edit being left. The radio row passes a wrong
    // block and still expects silence.
    const PassoBloco passos[] = {
        {"the barcode radio: blocks do nothing", banrisul, false, 3, digitoErrado, "", Foco::Nenhum},
        {"three blocks: checked, nothing written", banrisul, true, 2, tres, "", Foco::Nenhum},
        {"a block of 11", banrisul, true, 1, curto, QString::fromUtf8(kMsgBloco12), Foco::Remetente},
        {"block 1 incomplete, Banrisul", banrisul, true, 1, semBloco1, QString::fromUtf8(kMsgBloco1Antes), Foco::Codigo},
        {"block 1 incomplete, Santander", santander, true, 1, semBloco1, QString::fromUtf8(kMsgBloco1Antes), Foco::Remetente},
        {"a block's digit, Banrisul", banrisul, true, 2, digitoErrado, QString::fromUtf8(kMsgDigitoBloco), Foco::Bloco1},
        {"a block's digit, Santander", santander, true, 2, digitoErrado, QString::fromUtf8(kMsgDigitoBloco), Foco::Remetente},
        {"the rebuilt barcode's digit", banrisul, true, 0, geralErrado, QString::fromUtf8(kMsgDigitoNaoConfere), Foco::Remetente},
    };
    for (const PassoBloco& p : passos) {
        SCOPED_TRACE(p.caso);
        const DecisaoContaTributo r = SaiBlocoContaTributo(*p.membro, p.linha, p.indice, p.blocos, emissao);
        EXPECT_EQ(r.mensagem, p.mensagem);
        EXPECT_EQ(r.foco, p.foco);
        // Nothing may be written in these steps, whether they end in a message or just wait for
        // the fourth block.
        EXPECT_TRUE(r.escritas.empty());
    }

    // The read-only flags by mode; the due date locked exactly when the barcode carries one.
    const QString semData = codigoArrecadacao('2', '6', 15790, QStringLiteral("0000000012345678901234567"));
    const EstadoContaTributo b = LayoutContasTributos(QStringLiteral("B"), codigo, emissao);
    // Modes "B" and "L" mirror each other: the edits of the chosen way of typing are open and the
    // others read-only. The value is read-only in both, even without a date in the barcode.
    EXPECT_FALSE(b.codigoSomenteLeitura);
    EXPECT_TRUE(b.blocosSomenteLeitura);
    EXPECT_TRUE(b.vencimentoSomenteLeitura);
    EXPECT_TRUE(b.valorSomenteLeitura);
    const EstadoContaTributo l = LayoutContasTributos(QStringLiteral("L"), semData, emissao);
    EXPECT_TRUE(l.codigoSomenteLeitura);
    EXPECT_FALSE(l.blocosSomenteLeitura);
    EXPECT_FALSE(l.vencimentoSomenteLeitura);
    EXPECT_TRUE(l.valorSomenteLeitura);
    // With 43 digits no due date can be read, so the date edit stays open while the code is
    // incomplete.
    EXPECT_FALSE(LayoutContasTributos(QStringLiteral("B"), codigo.left(43), emissao).vencimentoSomenteLeitura);
}

} // namespace
