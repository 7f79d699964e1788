#pragma once

// What the platform catalogue's tests share: the elements of a written text with their
// namespaces, and the golden requests of golden/.

#include "soap/Value.h"
#include "tms_client/Catalogo.h"
#include "support/EsquemaSoap.h"

#include <QFile>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace tulva::test {

// Stand-ins of the list types the envelopes' text declares (those of the shipper's notes, of
// vehicle models and operation types, of the carrier's cancellations, of the queries' CT-e), so
// that schemas can be generated from a catalogue of the contract texts without the envelopes.
inline constexpr char kPendentesCarga[] = R"(
in Embarcador.NFe
list ArrayOfNotaFiscal  NotaFiscal

in Embarcador.Carga
list ArrayOfModeloVeicular  ModeloVeicular
list ArrayOfTipoOperacao    TipoOperacao

in WebService.CargaCancelamento
list ArrayOfCargaCancelamento  CargaCancelamento

in WebService.CTe
list ArrayOfCTe  CTe

)";

// The platform's texts a test's catalogue reads: the common ones (the namespaces to the
// logistics), the others named in `mais`, all in the platform's order, then the test's own texts.
inline std::vector<soap::Catalogue::Text> TextosTms(std::initializer_list<const char*> mais,
                                                    std::initializer_list<soap::Catalogue::Text> proprios)
{
    static const char* const comuns[] = {"Namespaces", "Serializacao", "Enumeradores", "EnumeradoresEmbarcador",
                                         "Localidade", "ObjetosDeValor", "Pessoas", "Filial", "Logistica"};
    const auto entre = [](const char* nome, auto inicio, auto fim) {
        return std::any_of(inicio, fim, [&](const char* n) { return qstrcmp(n, nome) == 0; });
    };
    std::vector<soap::Catalogue::Text> textos;
    for (const soap::Catalogue::Text& t : tms::TextosCatalogo())
        if (entre(t.name, std::begin(comuns), std::end(comuns)) || entre(t.name, mais.begin(), mais.end())) textos.push_back(t);
    textos.insert(textos.end(), proprios);
    return textos;
}

// The elements of a text below the first `saltar` levels (the envelope and its Body), one a
// line as "{namespace}name", indented one space a level, in document order.
inline QStringList ElementosDe(const QByteArray& xml, int saltar = 2)
{
    QStringList r;
    xmlDocPtr doc = xmlReadMemory(xml.constData(), int(xml.size()), "x.xml", nullptr, XML_PARSE_NONET);
    if (!doc) return {QStringLiteral("not well-formed")};
    const auto anda = [&](const auto& self, const xmlNode* no, int nivel) -> void {
        for (const xmlNode* c = no; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE) continue;
            if (nivel >= saltar)
                r << QString(nivel - saltar, u' ') + u'{' + (c->ns ? QString::fromUtf8(reinterpret_cast<const char*>(c->ns->href)) : QString()) +
                         u'}' + QString::fromUtf8(reinterpret_cast<const char*>(c->name));
            self(self, c->children, nivel + 1);
        }
    };
    anda(anda, xmlDocGetRootElement(doc), 0);
    xmlFreeDoc(doc);
    return r;
}

inline QString GoldenTms(const QString& nome)
{
    QFile f(QStringLiteral(TULVA_TMS_GOLDEN "/") + nome);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(no golden file %1)").arg(nome);
}

// The text laid out compared with golden/<nome>; TULVA_UPDATE_GOLDEN=1 writes it first (then
// read it against the contracts' tables before committing it).
inline void ConfereGoldenTms(const QByteArray& escrito, const QString& nome)
{
    const QByteArray formatado = FormataXml(escrito);
    if (qEnvironmentVariableIsSet("TULVA_UPDATE_GOLDEN")) {
        QFile f(QStringLiteral(TULVA_TMS_GOLDEN "/") + nome);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(formatado);
    }
    EXPECT_EQ(QString::fromUtf8(formatado).toStdString(), GoldenTms(nome).toStdString()) << nome.toStdString();
}

// Every element set to a value other than its default, nested contracts filled two levels down
// and nil below (a person's bank data name an account holder who is again a person), each list
// with two items (texts in a list of texts, numbers in a list of ints). The round trips of the catalogue's contracts fill their values with it.
inline void Preenche(soap::Value& v, int nivel)
{
    int n = 0, quaisquer = 0;
    for (const soap::Element& e : v.type().elements) {
        ++n;
        const soap::Type& t = *e.type;
        switch (t.kind) {
        case soap::Kind::String: v.setText(e.name, QStringLiteral("%1 nº %2, São João").arg(e.name).arg(nivel)); break;
        case soap::Kind::Int: v.setInt(e.name, 1000 * nivel + n); break;
        case soap::Kind::Long: v.setLong(e.name, 3000000000LL + 1000 * nivel + n); break; // past 32 bits
        case soap::Kind::Boolean: v.setBoolean(e.name, true); break;
        case soap::Kind::Double: v.setDouble(e.name, -26.9194 - n); break;
        case soap::Kind::Decimal: v.setDecimal(e.name, soap::Decimal::parse(QStringLiteral("%1.%2").arg(nivel * 1000 + n).arg(n, 2, 10, QLatin1Char('0')))); break;
        case soap::Kind::DateTime: v.setDateTime(e.name, QDateTime(QDate(2024, 5, 10), QTime(14, n, 15), QTimeZone(-3 * 3600))); break;
        case soap::Kind::Enumeration: v.setOrdinal(e.name, int(t.values.size()) - 1); break;
        // The untyped elements hold a number and a text in turn, each written with its own xsi:type.
        case soap::Kind::AnyType:
            v.setAny(e.name, quaisquer++ % 2 == 0 ? QVariant(1000 * nivel + n) : QVariant(QStringLiteral("%1 nº %2").arg(e.name).arg(nivel)));
            break;
        case soap::Kind::Contract:
            if (nivel < 2) Preenche(v.newContract(e.name), nivel + 1);
            else v.setContract(e.name, nullptr);
            break;
        case soap::Kind::List: {
            soap::List& l = v.newList(e.name);
            if (t.item->kind == soap::Kind::Contract) {
                for (int i = 0; i < 2; ++i) {
                    if (nivel < 2) Preenche(l.appendNew(), nivel + 1);
                    else l.appendNew();
                }
            } else if (t.item->kind == soap::Kind::AnyType) {
                l.appendAny(4202404);
                l.appendAny(QStringLiteral("Blumenau"));
            } else if (t.item->kind == soap::Kind::String) {
                l.appendText(QStringLiteral("12345678000195"));
                l.appendText(QStringLiteral("%1 nº %2").arg(e.name).arg(nivel));
            } else if (t.item->kind == soap::Kind::Int) {
                l.appendInt(88120 + nivel);
                l.appendInt(88121 + nivel);
            } else if (t.item->kind == soap::Kind::Enumeration) {
                l.appendEnum(t.item->values.back());
                l.appendEnum(t.item->values.front());
            } else {
                FAIL() << "no filling for the items of " << e.name.toStdString();
            }
            break;
        }
        default: FAIL() << "no filling for " << e.name.toStdString();
        }
    }
}

} // namespace tulva::test
