#pragma once

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "support/PrintTexts.h"
#include "support/ScriptedUi.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QString>

namespace tulva::test {

// tulvacob started and connected to the test database as the host connects it (DBSyncXE),
// company 1; LibExit at the end.
class CobConectada : public ::testing::Test {
protected:
    void SetUp() override
    {
        cob::IniciaBiblioteca7();
        const QByteArray texto = "SERVER NAME=" + TestDatabase::instance().conninfo().toLocal8Bit()
            + "\r\nDEFAULT COMPANY=1\r\n";
        cob::DBSyncXE(texto.constData());
    }
    void TearDown() override { cob::FinalizaBiblioteca7(); }

    static platform::Connection& Banco() { return cob::Global_Library->DBXConnection.connection(); }
};

} // namespace tulva::test
