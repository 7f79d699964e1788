#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace tulva::platform {
class Connection;
}

namespace tulva::host {

// The frame's connection (Data_Base) on the demo's session, as the host lends one to a library,
// while it lives: the roads that run the libraries' windows in the demo's own process.
class BibliotecaDemonstracao {
public:
    explicit BibliotecaDemonstracao(platform::Connection& sessao);
    ~BibliotecaDemonstracao();
    BibliotecaDemonstracao(const BibliotecaDemonstracao&) = delete;
    BibliotecaDemonstracao& operator=(const BibliotecaDemonstracao&) = delete;
};

// The boleto accounts of bank 1 (9004, agreement 1234567) and Bradesco (9005, beneficiary code
// 0007792) at the sample agencies, and the charge species their boletos are made for (collected
// by the bank: type "CO"; 9011 on bank 1's wallet, 9012 on Bradesco's); made once.
void ContasBoletoDemonstracao(platform::Connection& banco);

// The boleto run for a newcomer, on the sample data of company 1 (DemoCobranca.h, made when
// missing): three open titles of the company (two on the account of bank 1, one on Bradesco's,
// made once) are selected and the boleto form generates their boletos, records them and merges
// them into one PDF, which is copied into pasta instead of being shown. Prints each title's
// recorded boleto (nosso número, typeable line) and the merged file's path, which it returns.
QString DemoBoletos(const QString& pasta, QTextStream& out);

// The titles list's boleto run for a newcomer, through the host program and the real titles list
// of libtulvafin: two sample titles numbered "LISTA-BOL-" (bank 1 and Bradesco, on the accounts of
// the run above; their boletos made afresh on every run) searched and marked by a roteiro in
// ex_titulo_receber, "&Boleto" run and its dialog answered with a justification and "Imprime";
// each print the run sends to the spooler (one a title: the list issues each title in a run of its
// own) is kept in pasta as boletos_lista-1.pdf, -2 .... Prints each title's recorded boleto and
// the printed files' paths, which it returns.
QStringList DemoBoletosLista(const QString& pasta, QTextStream& out);

} // namespace tulva::host
