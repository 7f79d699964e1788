#pragma once

// What the platform catalogue's tests share: the elements of a written text with their
// namespaces, and the golden requests of golden/.

#include "support/EsquemaSoap.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

namespace tulva::test {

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

} // namespace tulva::test
