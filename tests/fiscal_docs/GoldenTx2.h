#pragma once

// TX2 texts against their golden files in golden/tx2/, one line a line. TULVA_UPDATE_GOLDEN=1
// rewrites the file; the tests then read each field back by its name against the fixture's
// values before the file is committed.
#include "frame/Digitos.h"
#include "support/Seeds.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace tulva::test {

inline void ComparaComGoldenTx2(const QStringList& linhas, const char* nome)
{
    QFile golden(QStringLiteral(TULVA_GOLDEN_TX2 "/") + QString::fromLatin1(nome));
    const QString texto = linhas.join(u'\n') + u'\n';
    if (qEnvironmentVariableIsSet("TULVA_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate)) << nome;
        golden.write(texto.toUtf8());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << nome;
    const QStringList esperadas = QString::fromUtf8(golden.readAll()).split(u'\n');
    for (qsizetype i = 0; i < std::max(linhas.size(), esperadas.size() - 1); ++i)
        EXPECT_EQ(linhas.value(i).toStdString(), esperadas.value(i).toStdString()) << nome << ", line " << i + 1;
}

// The value of the field line of that name (case ignored) in lines [de, ate); Null when none.
inline QString CampoTx2(const QStringList& linhas, const QString& nome, qsizetype de = 0, qsizetype ate = -1)
{
    if (ate < 0) ate = linhas.size();
    for (qsizetype i = de; i < ate; ++i)
        if (linhas[i].section(u'=', 0, 0).compare(nome, Qt::CaseInsensitive) == 0) return linhas[i].section(u'=', 1);
    return {};
}

// The lines of the n-th occurrence (from 0) of a part, between its keyword lines.
inline QStringList ParteTx2(const QStringList& linhas, const QString& grupo, int n = 0)
{
    qsizetype i = -1;
    for (int k = 0; k <= n; ++k) {
        i = linhas.indexOf(QStringLiteral("INCLUIRPARTE=") + grupo, i + 1);
        if (i < 0) return {};
    }
    return linhas.mid(i + 1, linhas.indexOf(QStringLiteral("SALVARPARTE=") + grupo, i) - i - 1);
}

// The fields of a text a tax authority would refuse for their check digits, each named with its
// value: an access key (a value of 44 digits, after its "CTe", "MDFe" or "NFe" prefix) whose last
// digit is not the one its 43 give, a CNPJ field (tag beginning "cnpj") of 14 digits or a CPF
// field (tag "cpf") of 11 with wrong check digits.
inline QStringList DigitosInvalidosTx2(const QStringList& linhas)
{
    static const QRegularExpression kChave(QStringLiteral("^[A-Za-z]*([0-9]{44})$"));
    QStringList invalidos;
    for (const QString& l : linhas) {
        if (!l.contains(u'=')) continue;
        const QString nome = l.section(u'=', 0, 0), valor = l.section(u'=', 1);
        const QString tag = nome.section(u'_', 0, 0).toLower();
        const auto m = kChave.match(valor);
        bool valido = true;
        if (m.hasMatch()) {
            const QString k = m.captured(1);
            valido = ChaveAcesso(k.mid(0, 2), k.mid(2, 4), k.mid(6, 14), k.mid(20, 2), k.mid(22, 3), k.mid(25, 9),
                                 k.mid(34, 1), k.mid(35, 8)) == k;
        } else if (tag.startsWith(QLatin1String("cnpj")) && valor.size() == 14) {
            valido = frame::CNPJValido(valor);
        } else if (tag == QLatin1String("cpf") && valor.size() == 11) {
            valido = frame::CPFValido(valor);
        }
        if (!valido) invalidos << l;
    }
    return invalidos;
}

} // namespace tulva::test
