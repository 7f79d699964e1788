#pragma once
// The rules of "Resolve" over the platform's texts: the NF-e file as the upload sends it, the
// situation letters of a fetched CT-e and MDF-e, the platform's dates and the CT-e XML as stored.
// The operation itself is EnvioMultiCTe::ResolveCarga (ResolucaoMultiCTe.cpp).
#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace tulva::integrations::tms_console {

// The stored NF-e file (ARQUIVO_NFE, its bytes) read as text in the ANSI code page, one
// character per byte, and turned into UTF-16LE code units without a byte-order mark: 2N bytes
// for N bytes of file.
QByteArray ArquivoNFeParaEnvio(const QByteArray& arquivo);

// CTE_SITUACAO of a SituacaoCTeSefaz value name ("Autorizada" "A" ... "EmDigitacao" "I"); an
// unknown name gives an empty letter.
QString LetraSituacaoCTe(const QString& situacao);
// MDFE_SITUACAO of a StatusMDFe value name ("Autorizado" "A" ... "Rejeicao" "D").
QString LetraSituacaoMDFe(const QString& status);

// A date and time the platform sends: ISO 8601 ("2026-12-18T10:30:00", with or without
// fraction and offset, the local time as written) or the system's "dd/MM/yyyy HH:mm:ss" (the time
// optional). Empty: none. Anything else raises platform::Error naming the text.
std::optional<QDateTime> DataHoraMultiCTe(const QString& texto);
// The same text with only its date kept (CTE_DATA_EMISSAO, MDFE_DATA_EMISSAO).
std::optional<QDate> DataEmissaoMultiCTe(const QString& texto);

// CTE_XML: the fetched text as it passes through the ANSI code page (characters the code page
// lacks become "?").
QString XmlPelaPaginaAnsi(const QString& xml);

} // namespace tulva::integrations::tms_console
