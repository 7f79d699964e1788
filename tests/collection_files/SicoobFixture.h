#pragma once

#include "RemessaFixture.h"

namespace tulva::test {

// Sicoob (756) on top of the collection set-up: the seed remessa_sicoob (agency 56, account 156,
// wallet 56 with its charge species 56, the bank's codes for entry and write-off).
inline void CriaCadastrosSicoob(platform::Connection& banco)
{
    CriaCadastrosRemessa(banco);
    if (banco.scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.banco WHERE codigo_banco = 756")).toInt() > 0) return;
    Semeia(banco, "remessa_sicoob");
}

// A Sicoob remittance of account 156 with two titles, keys remessa and remessa + 1:
//   the first (payer 1, 100,00, fine 2 %, interest 0,03 % a day, the bank's number 42) is entered;
//   the second (payer 2 with a billing address, 250,75, no fine, no interest, the bank's number
//   43, the correspondent's number "123") is written off.
inline void CriaRemessaSicoob(platform::Connection& banco, int remessa, const QString& extraTitulos = {})
{
    banco.execute(QStringLiteral(R"(
      INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, data, numero_remessa)
      VALUES (:r, 1, 756, 156, '2026-03-05 08:30:00', 3))"),
        {{QStringLiteral("r"), remessa}});
    const QString sicoob = QStringLiteral("codigo_banco = 756, sequencial_conta_corrente = 156, id_especie_cobranca = 56, ");
    const QString extra = extraTitulos.isEmpty() ? QString() : QStringLiteral(", ") + extraTitulos;
    CriaTitulo(banco, remessa, 100, sicoob + QStringLiteral("mora_diaria = 0.03, numero_titulo_banco = '42'") + extra);
    CriaTitulo(banco, remessa + 1, 250.75,
               sicoob + QStringLiteral("codigo_cliente = 2, multa = 0, mora_diaria = 0, numero_titulo_banco = '43', "
                                       "nosso_numero_bcocorrespondente = '123'") + extra);
    CriaInstrucao(banco, remessa * 10, remessa, 1, remessa);
    CriaInstrucao(banco, (remessa + 1) * 10, remessa + 1, 2, remessa);
}

} // namespace tulva::test
