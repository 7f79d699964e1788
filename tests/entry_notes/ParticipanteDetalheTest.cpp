// The participant's decisions without a database: what a code or a CNPJ typed in the header
// resolves to over the rows its query read, the chooser's answer, the values the query binds and
// the masks the participant gives the plate and the note number.
#include "entry_notes/detail/ParticipanteDetalhe.h"

#include <gtest/gtest.h>

namespace tulva::test {
namespace {

using namespace tulva::entry_notes::detail;

// Builds one row as the decisions receive it. The CNPJ defaults to the same value in every call,
// so two calls with different codes already make the case of several codes under one CNPJ.
CandidatoParticipante fornecedor(int codigo, bool ativa, const char* cgc = "22850005000120")
{
    // The braces fill the struct by position, so this order has to follow its members.
    // fornecedor(4085, true) gives the name "Fornecedor 4085", state GO, 8085 and active.
    return {codigo, QStringLiteral("Fornecedor %1").arg(codigo), QString::fromLatin1(cgc), QStringLiteral("GO"), codigo + 4000, ativa};
}

TEST(ParticipanteDetalhe, SupplierRowsClearFillRefuseOrOpenTheChooser)
{
    const struct {
        const char* caso;
        QList<CandidatoParticipante> linhas;
        AcaoParticipante acao;
        // An empty {} here is an invalid QVariant, so the cleared case expects no code at all; a
        // code of 0 would not compare equal.
        QVariant codigo;
        QString mensagem;
    } casos[] = {
        {"nothing found leaves the pair empty, no message", {}, AcaoParticipante::Limpa, {}, {}},
        {"one active match fills the note", {fornecedor(4085, true)}, AcaoParticipante::Preenche, 4085, {}},
        {"one inactive match is refused", {fornecedor(4087, false)}, AcaoParticipante::Recusa, 4087,
         QString::fromUtf8(kFornecedorInativo)},
        {"several codes of one CNPJ open the chooser with the first row's CNPJ",
         {fornecedor(4085, true), fornecedor(4086, false)}, AcaoParticipante::Escolhe, 4085, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // In the chooser case the second row, 4086, is inactive and still nothing is refused: with
        // several rows the active flag is judged only once one is chosen, in DecideEscolhido.
        const DecisaoParticipante d = DecideFornecedor(c.linhas);
        EXPECT_EQ(d.acao, c.acao);
        // A refusal still carries the code it refused, 4087 in the inactive case.
        EXPECT_EQ(d.candidato.codigo, c.codigo);
        EXPECT_EQ(d.mensagem, c.mensagem);
    }
    // The table compares the message with the same constant, so a changed wording would pass
    // there. This literal pins the text itself, its trailing space included.
    EXPECT_EQ(QString::fromUtf8(kFornecedorInativo),
              QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

TEST(ParticipanteDetalhe, TheChoosersSupplierIsCheckedAsASingleMatchIs)
{
    const QVariant cnpj = QStringLiteral("22850005000120");
    // The row's own CNPJ is left empty on purpose: the one expected below can then come only from
    // the second argument.
    const DecisaoParticipante ativo = DecideEscolhido(fornecedor(4085, true, ""), cnpj);
    EXPECT_EQ(ativo.acao, AcaoParticipante::Preenche);
    EXPECT_EQ(ativo.candidato.codigo, 4085);
    EXPECT_EQ(ativo.candidato.cgc, cnpj) << "the note keeps the CNPJ the chooser was opened with";
    const DecisaoParticipante inativo = DecideEscolhido(fornecedor(4086, false), cnpj);
    EXPECT_EQ(inativo.acao, AcaoParticipante::Recusa);
    EXPECT_EQ(inativo.mensagem, QString::fromUtf8(kFornecedorInativo));
    // Cancelled: code, name and state empty, the CNPJ typed stays.
    const DecisaoParticipante cancelado = DecideEscolhido(std::nullopt, cnpj);
    EXPECT_EQ(cancelado.acao, AcaoParticipante::Limpa);
    EXPECT_TRUE(cancelado.candidato.codigo.isNull());
    // isNull is stricter than isEmpty: an empty string left in the name would fail here.
    EXPECT_TRUE(cancelado.candidato.nome.isNull());
    EXPECT_EQ(cancelado.candidato.cgc, cnpj);
}

TEST(ParticipanteDetalhe, CustomerRowsTakeTheFirstAndRefuseAnInactiveOne)
{
    CandidatoParticipante primeiro{981, QStringLiteral("Mercado"), QStringLiteral("33810001000150"), QStringLiteral("MS"), 8191, true};
    CandidatoParticipante segundo{983, QStringLiteral("Outro"), QStringLiteral("33810001000150"), QStringLiteral("MS"), 8193, true};
    // Both rows share one CNPJ, yet no chooser opens as it does for suppliers; 981 wins by coming
    // first.
    const DecisaoParticipante d = DecideCliente({primeiro, segundo});
    EXPECT_EQ(d.acao, AcaoParticipante::Preenche);
    EXPECT_EQ(d.candidato.codigo, 981);
    // Only the first row turns inactive. The refusal below shows that the decision does not move
    // on to 983, which is still active.
    primeiro.ativa = false;
    const DecisaoParticipante recusa = DecideCliente({primeiro, segundo});
    EXPECT_EQ(recusa.acao, AcaoParticipante::Recusa);
    EXPECT_EQ(recusa.mensagem,
              QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    EXPECT_EQ(DecideCliente({}).acao, AcaoParticipante::Limpa);
}

TEST(ParticipanteDetalhe, ALookupByCnpjBindsTheCnpjAndByCodeTheCode)
{
    // Both values are passed each time and the flag picks one; the other is bound as 0 or as empty
    // text. The CNPJ is trimmed before it is bound.
    const BuscaParticipante cnpj = ParametrosBusca(true, 4081, QStringLiteral(" 22810001000134 "));
    EXPECT_EQ(cnpj.codigo, 0);
    EXPECT_EQ(cnpj.cgc, QStringLiteral("22810001000134"));
    const BuscaParticipante codigo = ParametrosBusca(false, 4081, QStringLiteral("22810001000134"));
    EXPECT_EQ(codigo.codigo, 4081);
    EXPECT_TRUE(codigo.cgc.isEmpty());
    // A null code is bound as 0, the same value a search by CNPJ gives it.
    EXPECT_EQ(ParametrosBusca(false, QVariant(), QVariant()).codigo, 0);
}

TEST(ParticipanteDetalhe, AnUnchangedCodeResolvesNothing)
{
    // Only a real code equal to the text held on entry is skipped. An empty code or 0 resolves
    // even when unchanged, as the pairs 0 / "0" and empty / "" show.
    const struct {
        QVariant codigo;
        const char* aoEntrar;
        bool resolve;
    } casos[] = {
        {4081, "4081", false}, // a CNPJ typed beside an unchanged code
        {4082, "4081", true},  {QVariant(), "4081", true}, {0, "0", true}, {QString(), "", true}, {4081, "0", true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ResolveFornecedor(c.codigo, QString::fromLatin1(c.aoEntrar)), c.resolve) << c.codigo.toString().toStdString()
                                                                                           << " / " << c.aoEntrar;
}

TEST(ParticipanteDetalhe, CountryAndEntityKindGiveThePlateAndNumberMasks)
{
    EXPECT_EQ(MascaraPlaca(55), QStringLiteral("LLL 0A00"));
    // A null country gets no plate mask, just like a country other than 55.
    for (const QVariant& pais : {QVariant(1058), QVariant(598), QVariant()}) EXPECT_TRUE(MascaraPlaca(pais).isEmpty());
    EXPECT_EQ(MascaraNumeroNota(QStringLiteral("J"), QStringLiteral("000000000")), QStringLiteral("000000000"));
    // A null entity kind keeps the mask passed in, as "J" does; "E" drops it.
    EXPECT_EQ(MascaraNumeroNota(QVariant(), QStringLiteral("000000000")), QStringLiteral("000000000"));
    EXPECT_TRUE(MascaraNumeroNota(QStringLiteral("E"), QStringLiteral("000000000")).isEmpty());
}

} // namespace
} // namespace tulva::test
