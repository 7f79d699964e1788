#pragma once

// What the SOAP tests share: the test catalogue's schemas, values of its contracts filled in the
// ways the tests name, and the golden requests of golden/.

#include "soap/CatalogoTeste.h"
#include "soap/Value.h"
#include "support/EsquemaSoap.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <limits>

namespace tulva::test {

inline const EsquemasSoap& EsquemasTeste()
{
    static const EsquemasSoap e(CatalogoTeste());
    return e;
}

inline const soap::Type& TipoTeste(const char* chave, const char* nome)
{
    const soap::Type* t = CatalogoTeste().typeIn(QString::fromLatin1(chave), QString::fromLatin1(nome));
    if (!t) throw std::runtime_error(std::string("no test type ") + nome);
    return *t;
}

inline const soap::PortType& PortaTeste() { return *CatalogoTeste().port(u"ITeste"); }
inline const soap::Operation& OperacaoTeste(const char* nome) { return *PortaTeste().operation(QString::fromLatin1(nome)); }

inline soap::Decimal Dec(const char* texto) { return *soap::Decimal::parse(QString::fromLatin1(texto)); }

inline QDateTime Quando(int ano, int mes, int dia, int h, int m, int s, int ms, int offsetHoras)
{
    return QDateTime(QDate(ano, mes, dia), QTime(h, m, s, ms), QTimeZone(offsetHoras * 3600));
}

// The bytes of an upload as a caller may give them: a byte-order mark, a NUL, bytes that are no
// UTF-8, line ends of both kinds.
inline QByteArray BytesArquivo() { return QByteArray("\xEF\xBB\xBF<x>\r\n\x00\xFF\xFE\x80</x>\n", 17); }

// Every element of Tudo set to a value other than its default, lists of several items in an
// order the writer must keep, a nil contract item among the vehicles.
inline std::unique_ptr<soap::Value> TudoCompleto()
{
    auto v = std::make_unique<soap::Value>(TipoTeste("Cadastro", "Tudo"));
    soap::List& apelidos = v->newList(u"Apelidos");
    apelidos.appendText(QStringLiteral("Zé"));
    apelidos.appendText(QString());
    apelidos.appendText(QStringLiteral("a & b <c>"));
    v->setBytes(u"Arquivo", BytesArquivo());
    v->setDateTime(u"DataHora", Quando(2024, 5, 10, 14, 30, 15, 250, -3));
    v->setDateTime(u"DataHoraNula", Quando(1999, 12, 31, 23, 59, 59, 0, 0));
    // Digits a double would lose; 24 in all, the most libxml2's schema validator reads.
    v->setDecimal(u"Decimal", Dec("123456789012345678.901234"));
    v->setDecimal(u"DecimalNulo", Dec("-0.50"));
    v->setDouble(u"Duplo", 0.1);
    v->setBoolean(u"Flag", true);
    v->setBoolean(u"FlagNula", true);
    v->setInt(u"Inteiro", std::numeric_limits<qint32>::min());
    v->setInt(u"InteiroNulo", std::numeric_limits<qint32>::max());
    soap::List& any = v->newList(u"ListaAny");
    any.appendAny(42);
    any.appendAny(QStringLiteral("texto"));
    any.appendAny(true);
    any.appendAny(2.5);
    any.appendAny(QVariant(qlonglong(1) << 40));
    any.appendAny(QVariant());
    soap::List& inteiros = v->newList(u"ListaInt");
    for (const int n : {3, 1, 2, -7}) inteiros.appendInt(n);
    soap::List& situacoes = v->newList(u"ListaSituacao");
    for (const QString& s : {QStringLiteral("Conciliação"), QStringLiteral("Aberta"), QStringLiteral("EmAnálise")}) situacoes.appendEnum(s);
    soap::List& textos = v->newList(u"ListaTexto");
    for (const QString& s : {QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")}) textos.appendText(s);
    v->setLong(u"Longo", std::numeric_limits<qint64>::min());
    v->setLong(u"LongoNulo", std::numeric_limits<qint64>::max());
    soap::Value& pessoa = v->newContract(u"Pessoa");
    pessoa.setText(u"Documento", QStringLiteral("12345678901"));
    pessoa.setDateTime(u"Nascimento", Quando(1980, 2, 29, 0, 0, 0, 0, -3));
    pessoa.setText(u"Nome", QStringLiteral("João da Conceição"));
    v->newContract(u"PessoaSimples").setText(u"Nome", QStringLiteral("Só o nome"));
    v->setAny(u"Qualquer", QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5), QTimeZone::utc()));
    v->setEnum(u"Situacao", u"Conciliação");
    v->setEnum(u"SituacaoNula", u"Cancelada");
    v->setText(u"Texto", QStringLiteral("Ação\t'x' \"y\" & <z>\r\nfim ") + QString::fromUcs4(U"\U0001F402"));
    v->setText(u"TextoNulo", QStringLiteral("  espaços  "));
    soap::List& veiculos = v->newList(u"Veiculos");
    soap::Value& primeiro = veiculos.appendNew();
    primeiro.setText(u"Placa", QStringLiteral("AAA1A11"));
    primeiro.setDecimal(u"Tara", Dec("1500.50"));
    soap::List& reboques = primeiro.newList(u"Reboques");
    reboques.appendNew().setText(u"Placa", QStringLiteral("REB0001"));
    reboques.appendNew().setText(u"Placa", QStringLiteral("REB0002"));
    veiculos.append(nullptr);
    veiculos.appendNew().setText(u"Placa", QStringLiteral("BBB2B22"));
    return v;
}

// Every element of Tudo set to its type's default: 0, false, empty text, the first value, an
// empty list, a new contract with nothing set.
inline std::unique_ptr<soap::Value> TudoPadroes()
{
    auto v = std::make_unique<soap::Value>(TipoTeste("Cadastro", "Tudo"));
    for (const char16_t* l : {u"Apelidos", u"ListaAny", u"ListaInt", u"ListaSituacao", u"ListaTexto", u"Veiculos"}) v->newList(l);
    v->setBytes(u"Arquivo", {});
    v->setDecimal(u"Decimal", Dec("0"));
    v->setDecimal(u"DecimalNulo", Dec("0"));
    v->setDateTime(u"DataHora", QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc()));
    v->setDateTime(u"DataHoraNula", QDateTime(QDate(1, 1, 1), QTime(0, 0), QTimeZone::utc()));
    v->setDouble(u"Duplo", 0);
    v->setBoolean(u"Flag", false);
    v->setBoolean(u"FlagNula", false);
    v->setInt(u"Inteiro", 0);
    v->setInt(u"InteiroNulo", 0);
    v->setLong(u"Longo", 0);
    v->setLong(u"LongoNulo", 0);
    v->newContract(u"Pessoa");
    v->newContract(u"PessoaSimples");
    v->setAny(u"Qualquer", QString());
    v->setOrdinal(u"Situacao", 0);
    v->setOrdinal(u"SituacaoNula", 0);
    v->setText(u"Texto", QString());
    v->setText(u"TextoNulo", QString());
    return v;
}

// The nillable elements that can hold nothing set to nothing: written as nil.
inline std::unique_ptr<soap::Value> TudoNulos()
{
    auto v = std::make_unique<soap::Value>(TipoTeste("Cadastro", "Tudo"));
    v->setDateTime(u"DataHoraNula", std::nullopt);
    v->setDecimal(u"DecimalNulo", std::nullopt);
    v->setContract(u"Pessoa", nullptr);
    v->setAny(u"Qualquer", QVariant());
    v->newContract(u"PessoaSimples").setText(u"Documento", QString()); // an empty text: empty, never nil
    return v;
}

inline QString Golden(const QString& nome)
{
    QFile f(QStringLiteral(TULVA_SOAP_GOLDEN "/") + nome);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(no golden file %1)").arg(nome);
}

// The text laid out compared with golden/<nome>; TULVA_UPDATE_GOLDEN=1 writes it first (then
// read it against the catalogue's table and the schema check before committing it).
inline void ConfereGolden(const QByteArray& escrito, const QString& nome)
{
    const QByteArray formatado = FormataXml(escrito);
    if (qEnvironmentVariableIsSet("TULVA_UPDATE_GOLDEN")) {
        QFile f(QStringLiteral(TULVA_SOAP_GOLDEN "/") + nome);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(formatado);
    }
    EXPECT_EQ(QString::fromUtf8(formatado).toStdString(), Golden(nome).toStdString()) << nome.toStdString();
}

// The stand-in's answer to a request: the same envelope with the wrapper renamed to the
// operation's answer and its first parameter to the result ("Eco" to "EcoResponse", "valor" to
// "EcoResult"), so that what was sent comes back as what is read. Made with libxml2's tree, not
// with our writer or reader.
inline std::string RespostaEco(const std::string& pedido)
{
    xmlDocPtr doc = xmlReadMemory(pedido.data(), int(pedido.size()), "pedido.xml", nullptr, XML_PARSE_NONET);
    if (!doc) return "not well-formed";
    xmlNodePtr corpo = nullptr;
    for (xmlNodePtr c = xmlDocGetRootElement(doc)->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST "Body") == 0) corpo = c;
    xmlNodePtr operacao = corpo ? xmlFirstElementChild(corpo) : nullptr;
    if (operacao) {
        const std::string nome = reinterpret_cast<const char*>(operacao->name);
        xmlNodeSetName(operacao, BAD_CAST(nome + "Response").c_str());
        if (xmlNodePtr p = xmlFirstElementChild(operacao)) xmlNodeSetName(p, BAD_CAST(nome + "Result").c_str());
    }
    xmlChar* texto = nullptr;
    int tamanho = 0;
    xmlDocDumpMemoryEnc(doc, &texto, &tamanho, "UTF-8");
    std::string r(reinterpret_cast<const char*>(texto), size_t(tamanho));
    xmlFree(texto);
    xmlFreeDoc(doc);
    return r;
}

} // namespace tulva::test
