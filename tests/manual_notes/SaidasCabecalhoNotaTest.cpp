// The header's exit rules as tables: the rural property's access, the customer, the weighing,
// the referenced note, the order, the carrier, the number by species and series and the
// reference a complement category fills.
#include "manual_notes/SaidasCabecalhoNota.h"

#include <QDate>

#include <gtest/gtest.h>

namespace tulva::manual_notes {
namespace {

using T = SaidaCampo::Tipo;

// Looks a column up in the values an exit wants written and returns the first match. The tests use
// it to tell a column set to null from one that was not set at all.
QVariant valor(const SaidaCampo& s, const char* coluna)
{
    for (const auto& [c, v] : s.valores)
        if (c == QLatin1String(coluna)) return v;
    // A text that is not null, so an isNull check fails when the column is missing instead of
    // passing by accident.
    return QStringLiteral("<não definida>");
}

// The method is looked at together with the branch and the two type flags. METODO_C hides the
// property although both flags are set, and with no method the branch counts: "FRIG" with type 5
// enables, "SOAP" with type 9 disables.
TEST(SaidasCabecalhoNota, PropriedadePorMetodoERamo)
{
    const struct {
        const char* metodo;
        const char* ramo;
        bool t5, t9;
        AcessoPropriedade esperado;
    } casos[] = {
        {"METODO_A", "FRIG", true, false, AcessoPropriedade::Desabilita}, // METODO_A looks at type 9 only
        {"METODO_A", "OUTRO", false, true, AcessoPropriedade::Habilita},
        {"", "FRIG", true, false, AcessoPropriedade::Habilita},
        {"", "SOAP", false, true, AcessoPropriedade::Desabilita},
        {"", "AGRI", false, false, AcessoPropriedade::Habilita},
        {"METODO_C", "F", true, true, AcessoPropriedade::Esconde},
    };
    for (const auto& c : casos)
        EXPECT_EQ(RegraPropriedade(QString::fromLatin1(c.metodo), QString::fromLatin1(c.ramo), c.t5, c.t9), c.esperado)
            << c.metodo << " " << c.ramo;
}

// An exit returns what to do instead of doing it: refusal, message, kind and column values. No
// customer and an inactive one are both refused, but the inactive one alone carries a message.
TEST(SaidasCabecalhoNota, ClienteVazioOuInativoRecusado)
{
    const SaidaCampo vazio = SaidaCliente(false, std::nullopt);
    EXPECT_TRUE(vazio.recusa);
    EXPECT_TRUE(vazio.mensagem.isEmpty()); // silently
    const SaidaCampo inativo = SaidaCliente(true, ClienteLido{QStringLiteral("X"), QStringLiteral("MT"), false});
    EXPECT_TRUE(inativo.recusa);
    EXPECT_EQ(inativo.tipo, T::Erro);
    EXPECT_EQ(inativo.mensagem,
              QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
    // An active customer's state goes to two columns, ESTADO_CLIENTE and UF, and both have to be
    // filled.
    const SaidaCampo ativo = SaidaCliente(true, ClienteLido{QStringLiteral("Mercado"), QStringLiteral("MS"), true});
    EXPECT_FALSE(ativo.recusa);
    EXPECT_EQ(valor(ativo, "RAZAO_SOCIAL_CLIENTE").toString(), QStringLiteral("Mercado"));
    EXPECT_EQ(valor(ativo, "ESTADO_CLIENTE").toString(), QStringLiteral("MS"));
    EXPECT_EQ(valor(ativo, "UF").toString(), QStringLiteral("MS"));
}

// PesagemARecarregar decides whether there is anything to read, and SaidaPesagem takes the same
// first three arguments plus the record found.
TEST(SaidasCabecalhoNota, PesagemCarregadaCanceladaOuDesconhecida)
{
    const PesagemLida boa{100.5, 120.0, QStringLiteral("ABC1D23"), QStringLiteral("MS"), false};
    // The same weighing again, a read-only field or none: nothing is read.
    EXPECT_FALSE(PesagemARecarregar(7, 7, false));
    // The third argument closes the field, so even a new weighing 7 is not read.
    EXPECT_FALSE(PesagemARecarregar(QVariant(), 7, true));
    EXPECT_FALSE(PesagemARecarregar(7, QVariant(), false));
    EXPECT_TRUE(PesagemARecarregar(QVariant(), 7, false));
    const SaidaCampo carregada = SaidaPesagem(QVariant(), 7, false, boa);
    EXPECT_FALSE(carregada.recusa);
    EXPECT_EQ(valor(carregada, "PESO_LIQUIDO").toDouble(), 100.5);
    EXPECT_EQ(valor(carregada, "PLACA_VEICULO").toString(), QStringLiteral("ABC1D23"));
    // A copy of the good record with one flag changed, so the different outcome can come from the
    // cancellation alone.
    PesagemLida cancelada = boa;
    cancelada.cancelada = true;
    const SaidaCampo c = SaidaPesagem(QVariant(), 7, false, cancelada);
    EXPECT_EQ(c.mensagem, QStringLiteral("ATENÇÃO! Pesagem Balanção informada foi Cancelada."));
    // A cancelled weighing sets the id and the plate's state to null in the values, which is not
    // the same as leaving them out.
    EXPECT_TRUE(valor(c, "ID_PESAGEM").isNull());
    EXPECT_TRUE(valor(c, "UF_PLACA").isNull());
    EXPECT_EQ(c.foco, QStringLiteral("pesagem"));
    // No record found: the message comes without any column to write, in contrast to the cancelled
    // weighing, which clears them.
    const SaidaCampo d = SaidaPesagem(QVariant(), 7, false, std::nullopt);
    EXPECT_EQ(d.mensagem, QStringLiteral("Pesagem inválida ou não cadastrada no sistema!"));
    EXPECT_TRUE(d.valores.empty()); // the id stays
}

// The checks run from the blank number through the missing species and series to the lookup's
// result. The found note is passed even where a field is missing, to show that the missing field
// decides.
TEST(SaidasCabecalhoNota, NotaReferenciada)
{
    const NotaReferenciadaLida nota{QStringLiteral("NFe"), QStringLiteral("1"), 1003, 10803, QDate(2026, 1, 12)};
    // A blank number drops the reference by writing nulls, although a found note was handed in.
    const SaidaCampo branco = SaidaNotaReferenciada(QString(), QStringLiteral("NFe"), QStringLiteral("1"), nota);
    EXPECT_FALSE(branco.recusa);
    EXPECT_TRUE(valor(branco, "ID_NOTA_FISCAL_REFERENCIA").isNull());
    EXPECT_TRUE(valor(branco, "DATA_EMISSAO_REFERENCIADA").isNull());
    const SaidaCampo semEspecie = SaidaNotaReferenciada(QStringLiteral("1003"), QString(), QStringLiteral("1"), nota);
    EXPECT_TRUE(semEspecie.recusa);
    EXPECT_EQ(semEspecie.mensagem, QStringLiteral("A espécie da nota de referência deve ser informada."));
    EXPECT_EQ(semEspecie.foco, QStringLiteral("especie_referenciada"));
    // A series of one space counts as missing.
    const SaidaCampo semSerie = SaidaNotaReferenciada(QStringLiteral("1003"), QStringLiteral("NFe"), QStringLiteral(" "), nota);
    EXPECT_TRUE(semSerie.recusa);
    EXPECT_EQ(semSerie.mensagem, QStringLiteral("A série da nota de referência deve ser informada."));
    const SaidaCampo ausente = SaidaNotaReferenciada(QStringLiteral("9"), QStringLiteral("NFe"), QStringLiteral("1"), std::nullopt);
    EXPECT_FALSE(ausente.recusa); // informed, not refused
    EXPECT_EQ(ausente.mensagem, QStringLiteral("Nota de Referência não encontrada!"));
    const SaidaCampo achada = SaidaNotaReferenciada(QStringLiteral("1003"), QStringLiteral("NFe"), QStringLiteral("1"), nota);
    // All five parts of the note are written on success; the id 10803 is checked apart because it
    // must not be confused with the number 1003.
    EXPECT_EQ(achada.valores.size(), 5u);
    EXPECT_EQ(valor(achada, "ID_NOTA_FISCAL_REFERENCIA").toInt(), 10803);
}

// Order and carrier treat a missing record differently: an unknown order gives a message without a
// refusal, an unknown carrier is refused unless its code is 0.
TEST(SaidasCabecalhoNota, PedidoTransportadoraENumero)
{
    const SaidaCampo semPedido = SaidaPedido(std::nullopt);
    EXPECT_FALSE(semPedido.recusa); // the value stays, the field focused
    EXPECT_EQ(semPedido.mensagem, QStringLiteral("Pedido inexistente!"));
    EXPECT_EQ(semPedido.foco, QStringLiteral("pedido"));
    // The second number of the order read, 6, is what lands in SEQUENCIAL_ROMANEIO.
    EXPECT_EQ(valor(SaidaPedido(PedidoLido{5, 6, QDate(2026, 1, 2)}), "SEQUENCIAL_ROMANEIO").toInt(), 6);
    EXPECT_TRUE(SaidaTransportadora(3, QStringLiteral("T"), false).recusa);
    EXPECT_FALSE(SaidaTransportadora(0, QVariant(), false).recusa); // carrier 0 is none
    EXPECT_FALSE(SaidaTransportadora(3, QStringLiteral("T"), true).recusa);
    // Back to the species and series the note had: its number; others: the next; none without
    // the parameters' numbering.
    EXPECT_EQ(NumeroPorEspecieSerie(true, QStringLiteral("NF"), QStringLiteral("2"), QStringLiteral("NF"), QStringLiteral("2"), 51, 99)->toDouble(), 51);
    // The species matches but series "3" differs from the former "2", so the next number 99 is
    // given and not the former 51. Both parts have to match to get the old number back.
    EXPECT_EQ(NumeroPorEspecieSerie(true, QStringLiteral("NF"), QStringLiteral("3"), QStringLiteral("NF"), QStringLiteral("2"), 51, 99)->toLongLong(), 99);
    EXPECT_FALSE(NumeroPorEspecieSerie(false, QStringLiteral("NF"), QStringLiteral("3"), QStringLiteral("NF"), QStringLiteral("2"), 51, 99));
    // A complement category: the note's species and series where the reference has none.
    const auto r = ReferenciaDaCategoria(QVariant(), QStringLiteral("9"), QStringLiteral("NFe"), QStringLiteral("1"), QStringLiteral("1"));
    // The pairs are read by index below, so a shorter result must stop the test here.
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].second.toString(), QStringLiteral("NFe"));
    EXPECT_EQ(r[1].second.toString(), QStringLiteral("2"));
    // The reference already has species "NF", so there is nothing to fill.
    EXPECT_TRUE(ReferenciaDaCategoria(QStringLiteral("NF"), QStringLiteral("9"), {}, {}, QStringLiteral("3")).empty());
}

// A blank equipment is accepted and clears its columns, an unknown one is refused with a warning
// and its name cleared, and a known one fills both columns.
TEST(SaidasCabecalhoNota, EquipamentoEcf)
{
    const SaidaCampo branco = SaidaEquipamentoEcf(QStringLiteral(" "), std::nullopt);
    EXPECT_FALSE(branco.recusa);
    EXPECT_TRUE(valor(branco, "SEQUENCIAL_PDV").isNull());
    EXPECT_TRUE(valor(branco, "NOME_PDV").isNull());
    const SaidaCampo ausente = SaidaEquipamentoEcf(QStringLiteral("9"), std::nullopt);
    EXPECT_TRUE(ausente.recusa);
    EXPECT_EQ(ausente.tipo, T::Aviso);
    EXPECT_EQ(ausente.mensagem, QStringLiteral("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!"));
    EXPECT_TRUE(valor(ausente, "NOME_PDV").isNull());
    const SaidaCampo achado = SaidaEquipamentoEcf(QStringLiteral("3"), PdvLido{3, QStringLiteral("Caixa 3")});
    EXPECT_FALSE(achado.recusa);
    EXPECT_EQ(valor(achado, "SEQUENCIAL_PDV").toInt(), 3);
    EXPECT_EQ(valor(achado, "NOME_PDV").toString(), QStringLiteral("Caixa 3"));
}

// A number that is empty or "0" does nothing. Otherwise the equipment and the date must be present
// before the number of coupons found decides: none clears the number, one fills the reference, two
// clear the number and open the search.
TEST(SaidasCabecalhoNota, CupomPorNumero)
{
    const NotaReferenciadaLida nota{QStringLiteral("NFCe"), QStringLiteral("1"), 77, 5001, QDate(2026, 1, 5)};
    const struct {
        const char* numero;
        bool equipamento, data;
        // How many copies of the same note the lookup is made to return; two identical ones are
        // enough to count as ambiguous.
        int achados;
        const char* mensagem;
        bool limpa, preenche, pesquisa;
    } casos[] = {
        {"", true, true, 0, "", false, false, false},
        {"0", true, true, 0, "", false, false, false},
        {"77", false, true, 1, "Informe o PDV para realizar a pesquisa do cupom!", false, false, false},
        {"77", true, false, 1, "Informe a data de emissão realizar a pesquisa do cupom!", false, false, false},
        {"77", true, true, 0, "Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!", true, false, false},
        {"77", true, true, 1, "", false, true, false},
        {"77", true, true, 2, "Foram encontrados 2 Cupons Fiscais com o número informado!", true, false, true},
    };
    for (const auto& c : casos) {
        const SaidaCampo s = SaidaCupom(QString::fromLatin1(c.numero), c.equipamento, c.data,
                                        std::vector<NotaReferenciadaLida>(size_t(c.achados), nota));
        const auto nome = ::testing::Message() << c.numero << c.equipamento << c.data << c.achados;
        EXPECT_EQ(s.mensagem, QString::fromUtf8(c.mensagem)) << nome;
        // None of these outcomes refuses the field, not even those with a message.
        EXPECT_FALSE(s.recusa) << nome;
        EXPECT_EQ(s.abrePesquisa, c.pesquisa) << nome;
        // Clearing means exactly one value, the coupon number set to null; a longer list does not
        // count as a clear.
        const bool limpa = s.valores.size() == 1 && s.valores[0].first == QStringLiteral("NUMERO_CUPOM_FISCAL") && s.valores[0].second.isNull();
        EXPECT_EQ(limpa, c.limpa) << nome;
        // A filled reference is recognised by its five values, so the index 3 below is reached
        // when they are expected; that position holds the note's id, 5001.
        EXPECT_EQ(s.valores.size() == 5, c.preenche) << nome;
        if (c.preenche) { EXPECT_EQ(s.valores[3].second.toInt(), 5001); }
    }
}

} // namespace
} // namespace tulva::manual_notes
