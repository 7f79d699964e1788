// The rule that moves a collection account's boleto counter when its nosso-número range starts
// elsewhere.
#include "payments/collection_parameters/FaixaNossoNumero.h"

#include "platform/Abort.h"
#include "platform/Dataset.h"
#include "platform/Field.h"
#include "platform/Messages.h"

namespace tulva::payments {

namespace {

bool Editando(const platform::Dataset& d)
{
    return d.editing();
}

QString Numero(double n) { return QString::number(n, 'f', 0); }

} // namespace

void SaiInicioFaixa(platform::Dataset& linha, const QString& texto, QString& faixaInicial, const QVariant& numeroConta,
                    const AcoesFaixa& acoes)
{
    if (texto == faixaInicial) return;
    platform::Field& ini = linha.field(QStringLiteral("NOSSO_NUMERO_INI"));
    platform::Field& nb = linha.field(QStringLiteral("NUMERO_BOLETO"));
    const auto voltaAEditar = [&] {
        if (!Editando(linha)) linha.edit();
    };
    // The range start and counter as read, when a save of the move is refused.
    const auto restaura = [&] {
        voltaAEditar();
        ini.setValue(ini.oldValue());
        nb.setValue(nb.oldValue());
    };
    const auto novoNumero = [&] {
        const double inicio = ini.asFloat();
        const double numero = inicio > 1 ? inicio - 1 : 0;
        nb.setValue(numero);
        acoes.mostraNumero(Numero(numero));
    };

    if (nb.isNull()) {
        voltaAEditar();
        const bool maiorQueUm = ini.asFloat() > 1;
        novoNumero();
        acoes.grava();
        voltaAEditar();
        if (!maiorQueUm) acoes.atualizaNumeroBoleto();
        faixaInicial = texto;
        return;
    }

    const auto resposta = platform::Messages::padrao(
        QStringLiteral("O Início da Faixa dos Boletos foi alterado. Deseja atualizar o Número Boleto?"), QMessageBox::Warning,
        QMessageBox::Yes | QMessageBox::No);
    const bool inserindo = linha.state() == platform::DatasetState::Insert;
    if (resposta == QMessageBox::Yes) {
        novoNumero();
        if (!inserindo) {
            // A refused save is passed on whatever the start, so that the user sees why the
            // counter did not move; the row gets back its start and counter as read.
            try {
                acoes.grava();
            } catch (...) {
                restaura();
                throw;
            }
            voltaAEditar();
        }
        acoes.atualizaNumeroBoleto();
        faixaInicial = texto;
        return;
    }

    const QVariant numero = numeroConta;
    const double atual = numero.isNull() ? 0 : numero.toDouble();
    if (atual < ini.asFloat()) {
        const QString textoNumero = numero.isNull() || numero.toString().isEmpty() ? QStringLiteral("0") : Numero(atual);
        const QString mensagem = QStringLiteral("Nosso Número Início Faixa [") + Numero(ini.asFloat()) +
                                 QStringLiteral("] ") + QStringLiteral("não pode ser maior que Número Boleto [") + textoNumero +
                                 QStringLiteral("]") + QStringLiteral("! Por favor, verifique!");
        platform::Messages::padrao(mensagem, QMessageBox::Critical);
        voltaAEditar();
        ini.setValue(ini.oldValue());
        platform::abortSilently();
    }
    if (!inserindo) {
        acoes.grava();
        voltaAEditar();
        platform::abortSilently();
    }
}

} // namespace tulva::payments
