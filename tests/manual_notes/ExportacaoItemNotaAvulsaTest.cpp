// The exported-quantity check of an export item and the checks of one reference, as tables.
#include "manual_notes/ExportacaoItemNotaAvulsa.h"

#include <gtest/gtest.h>

namespace tulva::manual_notes {
namespace {

using namespace Qt::StringLiterals;

// The item's quantity (its weight for the unit "KG" exactly) against the stored total, which is
// read as ROUND(SUM, 3): equal passes, more or less is refused with its word and both figures.
TEST(ExportacaoItemNotaAvulsa, QuantidadeExportadaContraOItem)
{
    const struct {
        const char* nome;
        double quantidade, peso;
        const char* unidade;
        const char* mostrada;
        double exportado; // the sum as the database rounds it
        const char* palavra; // nullptr: passes
    } casos[] = {
        {"4 + 6 de 10", 10, 0, "UN", "10", 4 + 6, nullptr},
        {"4 sozinho", 10, 0, "UN", "10", 4, "menor"},
        {"nada exportado", 10, 0, "UN", "10", 0, "menor"},
        {"12 de 10", 10, 0, "UN", "10", 12, "maior"},
        {"KG pelo peso", 1, 2.5, "KG", "2,500", 2.5, nullptr},
        {"KG pela quantidade recusado", 1, 2.5, "KG", "2,500", 1, "menor"},
        {"kg minúsculo pela quantidade", 1, 2.5, "kg", "1", 1, nullptr},
        {"KG arredondado a três casas", 1, 2.3333, "KG", "2,333", 2.333, nullptr},
        {"KG um milésimo acima", 1, 2.333, "KG", "2,333", 2.334, "maior"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        QuantidadeExportadaItem item;
        item.quantidade = c.quantidade;
        item.peso = c.peso;
        item.unidade = QString::fromUtf8(c.unidade);
        item.quantidadeMostrada = QString::fromUtf8(c.mostrada);
        item.exportado = c.exportado;
        const auto recusa = ValidaQuantidadeExportada(item);
        if (!c.palavra) {
            EXPECT_FALSE(recusa.has_value()) << recusa->toStdString();
            continue;
        }
        ASSERT_TRUE(recusa.has_value());
        EXPECT_EQ(*recusa, u"Atenção! Na aba exportação, a quantidade informada que será exportada está "_s + QString::fromLatin1(c.palavra)
                               + u" que a quantidade do item da Nota! Quantidade exportada:"_s + QString::number(c.exportado)
                               + u", Quantidade do item:"_s + item.quantidadeMostrada + u".  Por Favor verifique!"_s);
    }
}

// A reference needs its R.E. and a positive quantity; a shipment's no more than its lot.
TEST(ExportacaoItemNotaAvulsa, ChecagemDaReferencia)
{
    const QString re = u"Atenção! É obrigatório informar o Número Registro de Exportação (R.E.)! Por favor verifique!"_s;
    const QString zero = u"Atenção! A quantidade exportada deve ser maior que zero! Por favor verifique!"_s;
    const QString lote = u"Atenção! A quantidade exportada não poderá ser maior que a quantidade disponível no lote! Por favor verifique!"_s;
    const struct {
        const char* nome;
        QVariant numeroRe;
        double quantidade;
        std::optional<double> lote;
        QString texto, campo; // empty texto: passes
    } casos[] = {
        {"sem R.E.", QVariant(), 1, std::nullopt, re, u"NUMERO_RE"_s},
        {"R.E. em branco", u"   "_s, 1, std::nullopt, re, u"NUMERO_RE"_s},
        {"quantidade zero", u"RE-1"_s, 0, std::nullopt, zero, u"QUANTIDADE_EXPORTADA"_s},
        {"quantidade negativa", u"RE-1"_s, -1, 20.0, zero, u"QUANTIDADE_EXPORTADA"_s},
        {"acima do lote", u"RE-1"_s, 20.001, 20.0, lote, {}},
        {"o lote inteiro", u"RE-1"_s, 20, 20.0, {}, {}},
        {"entrada sem lote", u"RE-1"_s, 500, std::nullopt, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = ChecaReferencia(c.numeroRe, c.quantidade, c.lote);
        if (c.texto.isEmpty()) {
            EXPECT_FALSE(r.has_value());
            continue;
        }
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->texto, c.texto);
        EXPECT_EQ(r->campo, c.campo);
    }
}

} // namespace
} // namespace tulva::manual_notes
