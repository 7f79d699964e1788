// The access-key check of a typed note against its data.
#include "frame/ChaveAcesso.h"

#include "frame/Digitos.h"
#include "frame/Texto.h"

#include <QStringList>

namespace tulva::frame {

namespace {

// Accepts ASCII 0 to 9 only, so digits of other scripts fail. Empty text gives true, which is why
// the caller checks the length first.
bool soDigitos(const QString& texto)
{
    for (QChar c : texto)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// The part of the key at 1-based position `de` with `tamanho` digits, as a number.
qint64 parte(const QString& chave, int de, int tamanho) { return chave.mid(de - 1, tamanho).toLongLong(); }

} // namespace

QString ValidaChaveAcesso(const QString& chave, const DadosChaveAcesso& dados)
{
    if (chave.size() != 44) return QString::fromUtf8("Chave de Acesso deve possuir 44 dígitos");
    // The digit test must stay on the left: || stops there, so the check-digit calculation and
    // toInt only see digits.
    if (!soDigitos(chave) || DigitoModulo(chave.left(43), 11) != chave.right(1).toInt())
        return QString::fromUtf8("Chave de Acesso Inválida!");

    // From here on disagreements are collected instead of returned one by one, so the user sees
    // them all in one message.
    QStringList linhas;
    if (parte(chave, 1, 2) != dados.codigoUf) linhas << QString::fromUtf8("   Estado inválido");
    if (!dados.emissao.isValid() || parte(chave, 5, 2) != dados.emissao.month())
        linhas << QString::fromUtf8("   Mês Inválido");
    // An emission date of March 2024 needs 24 at position 3 (2024 % 100) and 03 at position 5. An
    // invalid date reports both month and year.
    if (!dados.emissao.isValid() || parte(chave, 3, 2) != dados.emissao.year() % 100)
        linhas << QString::fromUtf8("   Ano Inválido");
    if (dados.serie < 890 || dados.serie > 899) {
        const QString documento = chave.mid(6, 14);
        // Pads to the key's 14 digits, so the CPF 12345678901 is compared as 00012345678901. A
        // blank number never matches; padded, it would equal a field of 14 zeros.
        auto igual = [&](const QString& numero) {
            const QString digitos = SoNumeros(numero);
            return !digitos.isEmpty() && digitos.rightJustified(14, u'0') == documento;
        };
        if (!igual(dados.cnpjCpf) && !igual(dados.cnpjEmpresa)) linhas << QString::fromUtf8("   CNPJ/CPF inválido");
    }
    if (parte(chave, 21, 2) != dados.modelo) linhas << QString::fromUtf8("   Modelo inválido");
    if (parte(chave, 23, 3) != dados.serie) linhas << QString::fromUtf8("   Série inválida");
    // Compared as numbers, so leading zeros do not matter: 000001234 in the key agrees with note
    // 1234.
    if (parte(chave, 26, 9) != dados.numero) linhas << QString::fromUtf8("   Número inválido");
    if (linhas.isEmpty()) return {};
    return QString::fromUtf8("Divergencia entre Chave de Acesso e Informação Digitada na Nota: ") + u'\n' +
           linhas.join(u'\n') + u'\n' + QString::fromUtf8("Por Favor Corrija a Informação e Tente Novamente!");
}

} // namespace tulva::frame
