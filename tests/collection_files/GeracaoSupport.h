#pragma once

#include "collection_files/remessa/ContratoRemessa.h"
#include "platform/MemDataset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tulva::test {

using Linha = std::map<QString, QString>;

// A remittance query in memory: the columns of the rows given, every one a text, as the
// database formats them for the writers.
inline void PreencheRemessa(platform::MemDataset& q, const std::vector<Linha>& linhas)
{
    q.close();
    for (const auto& [coluna, valor] : linhas.front())
        if (!q.findField(coluna)) q.addField(coluna, platform::FieldType::String);
    q.open();
    for (const Linha& l : linhas) {
        q.append();
        for (const auto& [coluna, valor] : l) q[coluna].setAsString(valor);
        q.post();
    }
    q.first();
}

inline QByteArray LeArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The records of a file without their CR LF.
inline QList<QByteArray> Registros(const QByteArray& arquivo)
{
    QList<QByteArray> r = arquivo.split('\n');
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    for (QByteArray& x : r) {
        EXPECT_TRUE(x.endsWith('\r'));
        x.chop(1);
    }
    return r;
}

} // namespace tulva::test
